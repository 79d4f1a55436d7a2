#include "screens/FontWindow.h"

void FontWindow::Attach(engine::Node*, float) {}

void FontWindow::Update(float) {}

bool FontWindow::IsTerm() const {
    return false;
}
