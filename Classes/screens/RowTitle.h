// The title of a list row on its row plate ("textindex0T.png", whose left end
// holds the balloon of its type): the text starts after that balloon and
// shrinks to the room the row leaves it; an unread row's "new" mark sits on
// the balloon, just before the text, so that neither covers the other.
#pragma once

#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace RowTitle {

/// Design units from the plate's left edge to where its title starts.
constexpr float TEXT_INSET = 44;

/// A left-aligned FontWindow label of `text` added to `list` (the plate's parent) at local z `z`
/// with `tag`: it starts TEXT_INSET into `plate`, its middle at height `y`, and is scaled down,
/// as a whole, when it would reach past `rightX` (list space). Never nullptr.
engine::Label* Add(engine::Node* list, const engine::Sprite& plate, const std::string& text, float y, float rightX,
                   int z, int tag);
/// Adds the "new" mark to `plate` with `tag`: its right edge just before the title, its middle
/// at the plate's.
void AddNewMark(engine::Sprite* plate, int tag);

}  // namespace RowTitle
