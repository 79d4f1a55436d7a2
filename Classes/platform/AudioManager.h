// Music and sound effects: one music track at a time and any number of
// effects, the player's mute switches and volumes (kept in the settings store
// by saveParams). Muted sounds still start, at volume 0, so that unmuting
// raises them at once. Main thread only.
#pragma once

#include <string>
#include <vector>

class AudioManager {
public:
    struct BgmData {
        int audioId = -1;
        std::string fileName;   // "" when none
        bool playing = false;   // started and not stopped
    };

    /// The manager; the first call loads the switches and volumes from the settings store.
    static AudioManager* getInstance();
    /// Deletes the manager; the next getInstance loads the settings again (tests).
    static void destroyInstance();
    virtual ~AudioManager() = default;

    /// Clears the track and the effect list, then reads the five settings.
    void init();
    /// Starts `fileName` as the music unless it is already playing; stops another track first.
    void playBgm(const std::string& fileName, bool loop);
    /// Starts an effect once at the effect volume.
    void playSe(const std::string& fileName);
    /// Stops the music track.
    void stop();
    /// Pauses or resumes every sound.
    void pause();
    void resume();
    void preload(const std::string& fileName);
    /// Bookkeeping when a sound has played to its end.
    void finishCallBack(int audioId, const std::string& fileName);
    /// Writes "mute", "bgm_volume", "se_volume", "muteBGM", "muteSE" to the settings store.
    void saveParams();

    /// Volumes 0..1; setting one applies it (or 0 while muted) to the sounds playing.
    virtual float getBgmVolume();
    virtual void setBgmVolume(float volume);
    virtual float getSeVolume();
    virtual void setSeVolume(float volume);
    /// The global switch is stored but changes no volume.
    virtual bool getMute();
    virtual void setMute(bool on);
    virtual bool getMuteBgm();
    virtual void setMuteBgm(bool on);
    virtual bool getMuteSe();
    virtual void setMuteSe(bool on);

    /// 0 while the music is muted, else the music volume.
    float getMuteBgmVolume() const;
    /// 0 while effects are muted, else the effect volume.
    float getMuteSeVolume() const;

    float bgmVolume = 0.6f;
    float seVolume = 0.6f;
    bool mute = false;
    bool muteBgm = false;
    bool muteSe = false;
    BgmData bgm;
    std::vector<int> seIds;   // effects that have not finished yet

private:
    AudioManager() = default;
};
