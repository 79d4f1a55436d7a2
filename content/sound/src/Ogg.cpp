/*
 * Encodes interleaved floats with libvorbis and writes them as Ogg pages. Three header packets go
 * out first, then audio passes chunk by chunk from the analysis buffer through blocks and packets
 * to pages. A failed write clears ok, which stops further encoding but still lets the cleanup at
 * the end run.
 */
#include "Ogg.h"

#include "Dsp.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>

namespace sound {

namespace {

bool writePages(ogg_stream_state& stream, FILE* file, bool flush) {
    ogg_page page;
    // Flushing forces out a partly filled page; pageout waits until enough data has gathered.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) != static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) != static_cast<size_t>(page.body_len)) {
            return false;
        }
    }
    return true;
}

// Moves every finished block through the encoder into pages.
bool drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, FILE* file) {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        // With no packet passed here, the encoded data goes through the bitrate manager, which
        // hands out the packets below.
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            if (!writePages(stream, file, false)) return false;
        }
    }
    return true;
}

} // namespace

bool writeOgg(const std::string& path, const std::vector<float>& interleaved, int channels, float quality, int serial) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "sound: cannot write %s\n", path.c_str());
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        std::fprintf(stderr, "sound: the Vorbis encoder refuses %d channels at quality %.2f\n", channels, quality);
        // Only the info and the file exist at this point, so only they are released.
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "oden sound synthesiser");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // The flush ends the header pages, because Vorbis audio must begin on a fresh page.
    bool ok = writePages(stream, file, true);

    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    const size_t chunk = 4096;
    for (size_t at = 0; ok && at < frames; at += chunk) {
        // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
        const size_t n = std::min(chunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[(at + i) * channels + c];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        ok = drain(dsp, block, stream, file);
    }
    // Writing zero samples marks the end of the stream, so the drain below can collect the
    // encoder's remaining blocks.
    vorbis_analysis_wrote(&dsp, 0);
    ok = ok && drain(dsp, block, stream, file) && writePages(stream, file, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    // The encoder state refers to info, so info is cleared after it.
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose stands first so that it runs even after a failure. Buffered data may fail to reach
    // the disk only here.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "sound: writing %s failed\n", path.c_str());
    return ok;
}

} // namespace sound
