// The layout check: every screen of the walk (ScreenTour.h), in every language
// the build generates, on that language's real asset tree, drawn, against a
// table of rules on its scene graph.
#include "ScreenTour.h"

#include "content/master_db.h"
#include "screen_box.h"
#include "temp_dir.h"

#include "monetization/ZelADVideoBTN.h"
#include "platform/AssetNames.h"

#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Faults = std::vector<std::string>;

const engine::Rect SCREEN(0, 0, 640, 1136);
constexpr float TOLERANCE = 1;   // design units a box may pass an edge by (rounding)
const std::vector<std::string> BADGES = {"new.png", "complete.png", "caution.png"};
const std::vector<std::string> ARROWS = {"arrow01.png"};   // the menus' page and scroll arrows


// --- The scene graph as the screen shows it --------------------------------------------------

bool isEmpty(const engine::Rect& box) {
    return box.size.width <= TOLERANCE || box.size.height <= TOLERANCE;
}

/// What of `node`'s box the screen shows: cut to the screen and to every clipping node above it.
engine::Rect seenPart(const engine::Node* node) {
    engine::Rect seen = screenBox(node).intersection(SCREEN);
    for (const engine::Node* above = node->getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const engine::ClippingNode*>(above)) seen = seen.intersection(screenBox(above));
    }
    return seen;
}

/// Drawn this frame: itself and every ancestor visible, not faded out, and not cut away whole.
bool isShown(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return node->getDisplayedOpacity() > 0 && !isEmpty(seenPart(node));
}

bool within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - TOLERANCE && inner.getMaxX() <= outer.getMaxX() + TOLERANCE &&
           inner.getMinY() >= outer.getMinY() - TOLERANCE && inner.getMaxY() <= outer.getMaxY() + TOLERANCE;
}

bool isUnder(const engine::Node* node, const engine::Node* ancestor) {
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (n == ancestor) return true;
    }
    return false;
}

/// Every node of type T under `root` (itself included).
template <typename T>
std::vector<const T*> nodesUnder(const engine::Node* root) {
    std::vector<const T*> found;
    const std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
        if (auto* t = dynamic_cast<const T*>(node)) found.push_back(t);
        for (const engine::Node* child : node->getChildren()) visit(child);
    };
    visit(root);
    return found;
}

/// Every shown node of type T under `root`.
template <typename T>
std::vector<const T*> shownUnder(const engine::Node* root) {
    std::vector<const T*> found = nodesUnder<T>(root);
    found.erase(std::remove_if(found.begin(), found.end(), [](const T* node) { return !isShown(node); }), found.end());
    return found;
}

/// A sprite showing one of `pictures`.
bool showsOneOf(const engine::Node* node, const std::vector<std::string>& pictures) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return false;
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    return std::any_of(pictures.begin(), pictures.end(),
                       [&](const std::string& name) { return cache->addImage(name) == sprite->getTexture(); });
}

bool isBadge(const engine::Node* node) {
    return showsOneOf(node, BADGES);
}

/// A row plate ("textindexNN.png") marks only its row's start with its balloon: the row's title
/// runs past it, onto the row or the window.
bool isRowPlate(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return false;
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    for (int type = 0; type < asset_names::TEXT_INDEXES; ++type) {
        if (cache->addImage(asset_names::textIndex(type)) == sprite->getTexture()) return true;
    }
    return false;
}

/// A node that draws a picture a text can be written on (a badge or a row plate is none).
bool isPicture(const engine::Node* node) {
    const bool draws = dynamic_cast<const engine::Sprite*>(node) || dynamic_cast<const engine::Scale9Sprite*>(node) ||
                       dynamic_cast<const engine::Button*>(node);
    return draws && !isBadge(node) && !isRowPlate(node) && isShown(node);
}

/// Drawn before `other`, a sibling: a lower z, or the same z and added earlier.
bool drawnBefore(const engine::Node* node, const engine::Node* other) {
    if (node->getLocalZOrder() != other->getLocalZOrder()) return node->getLocalZOrder() < other->getLocalZOrder();
    const auto& siblings = node->getParent()->getChildren();
    return std::find(siblings.begin(), siblings.end(), node) < std::find(siblings.begin(), siblings.end(), other);
}

/// The picture `label` is written on: its nearest ancestor that draws one, or, at the nearest
/// level that has one, the last picture drawn before the label's branch under its middle (a
/// window's background is its text's sibling). Null: the label is written on the screen itself.
const engine::Node* holderOf(const engine::Label* label) {
    const engine::Rect box = screenBox(label);
    const engine::Vec2 middle(box.getMidX(), box.getMidY());
    const engine::Node* branch = label;
    for (const engine::Node* level = label->getParent(); level; branch = level, level = level->getParent()) {
        if (isPicture(level)) return level;
        const engine::Node* holder = nullptr;
        for (const engine::Node* sibling : level->getChildren()) {
            if (sibling == branch || !isPicture(sibling) || !drawnBefore(sibling, branch)) continue;
            if (!screenBox(sibling).containsPoint(middle)) continue;
            if (!holder || drawnBefore(holder, sibling)) holder = sibling;
        }
        if (holder) return holder;
    }
    return nullptr;
}

/// A stop as the frame drew it: its nodes in drawing order, so that what a later picture covers
/// whole counts as unseen.
class Screen {
public:
    explicit Screen(const TourStop& stop) : stop(stop) {
        collect(stop.scene);
        for (size_t k = 0; k < order.size(); ++k) {
            seen.push_back(seenPart(order[k]));
            picture.push_back(isPicture(order[k]));
            rank[order[k]] = k;
        }
    }

    /// Shown nodes of type T that no picture drawn after them covers.
    template <typename T>
    std::vector<const T*> inSight() const {
        std::vector<const T*> found;
        for (const engine::Node* node : order) {
            if (auto* t = dynamic_cast<const T*>(node); t && isShown(node) && !isCovered(node)) found.push_back(t);
        }
        return found;
    }

    const TourStop& stop;

private:
    void collect(const engine::Node* node) {
        if (!node->isVisible()) return;
        std::vector<const engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
        std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
            return a->getLocalZOrder() < b->getLocalZOrder();
        });
        auto child = children.begin();
        for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) collect(*child);
        order.push_back(node);
        for (; child != children.end(); ++child) collect(*child);
    }

    bool isCovered(const engine::Node* node) const {
        const size_t k = rank.at(node);
        for (size_t later = k + 1; later < order.size(); ++later) {
            if (picture[later] && !isUnder(order[later], node) && within(seen[k], seen[later])) return true;
        }
        return false;
    }

    std::vector<const engine::Node*> order;
    std::vector<engine::Rect> seen;
    std::vector<bool> picture;
    std::map<const engine::Node*, size_t> rank;
};

/// The scrolled list of `stop` that `node` belongs to, or null.
const ScrolledList* listOf(const TourStop& stop, const engine::Node* node) {
    for (const ScrolledList& list : stop.lists) {
        if (isUnder(node, list.layer)) return &list;
    }
    return nullptr;
}

std::string describe(const engine::Rect& box) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)-(%.0f, %.0f)", box.getMinX(), box.getMinY(), box.getMaxX(),
                  box.getMaxY());
    return text;
}

std::string describe(const engine::Label* label) {
    // The first 40 bytes, cut back to a whole UTF-8 character.
    size_t cut = std::min<size_t>(label->getString().size(), 40);
    while (cut > 0 && cut < label->getString().size() && (label->getString()[cut] & 0xC0) == 0x80) --cut;
    std::string text = label->getString().substr(0, cut);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return "\"" + text + "\" at " + describe(screenBox(label));
}

// --- The rules ---------------------------------------------------------------------------------

// A label outside a scrolled list lies on the screen (a list's are the list rule's).
void labelsOnTheScreen(const Screen& screen, Faults& faults) {
    for (const engine::Label* label : screen.inSight<engine::Label>()) {
        if (!listOf(screen.stop, label) && !within(screenBox(label), SCREEN)) faults.push_back(describe(label));
    }
}

// A label lies inside the picture it is written on; a list whose rows are written on the list
// itself holds its labels in its view.
void labelsInsideTheirPictures(const Screen& screen, Faults& faults) {
    for (const engine::Label* label : screen.inSight<engine::Label>()) {
        const ScrolledList* list = listOf(screen.stop, label);
        if (list && list->holdsItsTexts) continue;   // the list rule holds them to the view
        const engine::Node* holder = holderOf(label);
        if (!holder || (list && !isUnder(holder, list->layer))) continue;
        if (!within(screenBox(label), screenBox(holder))) {
            faults.push_back(describe(label) + " outside its picture at " + describe(screenBox(holder)));
        }
    }
}

/// Each shown mark (a sprite showing one of `marks`) that overlaps a text in sight, and, with
/// `apart`, each pair of marks that overlap.
void marksClearOfTexts(const Screen& screen, const std::vector<std::string>& marks, bool apart, Faults& faults) {
    std::vector<const engine::Node*> found;
    for (const engine::Sprite* sprite : screen.inSight<engine::Sprite>()) {
        if (showsOneOf(sprite, marks)) found.push_back(sprite);
    }
    const std::vector<const engine::Label*> labels = screen.inSight<engine::Label>();
    const auto overlap = [](const engine::Node* a, const engine::Node* b) {
        return !isEmpty(seenPart(a).intersection(seenPart(b)));
    };
    for (size_t k = 0; k < found.size(); ++k) {
        for (const engine::Label* label : labels) {
            if (overlap(found[k], label)) faults.push_back("mark at " + describe(screenBox(found[k])) + " over " + describe(label));
        }
        for (size_t other = k + 1; apart && other < found.size(); ++other) {
            if (overlap(found[k], found[other])) {
                faults.push_back("marks at " + describe(screenBox(found[k])) + " and " + describe(screenBox(found[other])));
            }
        }
    }
}

// A badge covers no text and no other badge.
void badgesClearOfTexts(const Screen& screen, Faults& faults) {
    marksClearOfTexts(screen, BADGES, true, faults);
}

// A menu's arrow covers no text (rows scroll under it, a page's text runs to its edges).
void arrowsClearOfTexts(const Screen& screen, Faults& faults) {
    marksClearOfTexts(screen, ARROWS, false, faults);
}

// What the screen shows of a scrolled list lies inside the list's view, covered or not.
void listsInsideTheirViews(const Screen& screen, Faults& faults) {
    for (const ScrolledList& list : screen.stop.lists) {
        for (const engine::Node* node : shownUnder<engine::Node>(list.layer)) {
            const bool draws = dynamic_cast<const engine::Sprite*>(node) || dynamic_cast<const engine::Label*>(node) ||
                               dynamic_cast<const engine::Scale9Sprite*>(node);
            if (draws && !within(seenPart(node), list.view)) {
                faults.push_back("shows " + describe(seenPart(node)) + " outside its view " + describe(list.view));
            }
        }
    }
}

// The video button does not show over a window, a menu or a story.
void noVideoButtonOverTheStall(const Screen& screen, Faults& faults) {
    if (!screen.stop.coversStall) return;
    for (const ZelADVideoBTN* button : nodesUnder<ZelADVideoBTN>(screen.stop.scene)) {
        if (button->buttonSprite && isShown(button->buttonSprite)) {
            faults.push_back("the video button shows at " + describe(seenPart(button->buttonSprite)));
        }
    }
}

struct Rule {
    const char* name;
    void (*check)(const Screen&, Faults&);
};

const Rule RULES[] = {
    {"labels on the screen", labelsOnTheScreen},
    {"labels inside their pictures", labelsInsideTheirPictures},
    {"badges clear of texts", badgesClearOfTexts},
    {"arrows clear of texts", arrowsClearOfTexts},
    {"scrolled lists inside their views", listsInsideTheirViews},
    {"no video button over the stall", noVideoButtonOverTheStall},
};

// --- The check -------------------------------------------------------------------------------

class LayoutCheck : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

INSTANTIATE_TEST_SUITE_P(Languages, LayoutCheck, ::testing::ValuesIn(contentTrees()),
                         [](const auto& info) { return info.param.first; });

// The game's singletons keep the first walk's content for the process: each language walks in a
// process of its own, as CTest runs every test.
bool walkedBefore = false;

TEST_P(LayoutCheck, EveryScreenKeepsTheRules) {
    if (walkedBefore) GTEST_SKIP() << "one language a process: run it alone (--gtest_filter=*/" << GetParam().first << ")";
    walkedBefore = true;
    const TempDir writable("oden-layout");
    ScreenTour tour(GetParam().second, writable.path() + "/");
    std::set<std::string> screens;
    int buttonsChecked = 0;
    const bool walked = tour.walk([&](const TourStop& stop) {
        EXPECT_TRUE(screens.insert(stop.name).second) << "two screens named " << stop.name;
        if (stop.coversStall && !nodesUnder<ZelADVideoBTN>(stop.scene).empty()) ++buttonsChecked;
        const Screen screen(stop);
        for (const Rule& rule : RULES) {
            Faults faults;
            rule.check(screen, faults);
            if (faults.empty()) continue;
            std::string list;
            for (const std::string& fault : faults) list += "\n  " + fault;
            ADD_FAILURE() << stop.name << ": " << rule.name << ":" << list;
        }
    });
    ASSERT_TRUE(walked) << tour.failure();
    // The rule about the video button has one to find over most of the played stall's screens.
    EXPECT_GE(buttonsChecked, 20);
}

}  // namespace
