#pragma once
// A sticker given when a panel shows (the memory match's win panel): the first time its object
// is shown the sticker is kept (Stickers.h), and its picture pops up over the panel and flies
// into the sticker book's corner.
#include <string>

#include "engine/GameObject.h"

namespace scenes::kit {

// `panel` lays its children out in canvas units with its origin at the middle of the screen.
// An unknown sticker is one log line when the panel shows, and nothing is kept.
void stickerOnShow(rt::GameObject& panel, const std::string& sticker);

}  // namespace scenes::kit
