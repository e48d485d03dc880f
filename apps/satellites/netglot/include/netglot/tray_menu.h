// The web translator's tray menu as the bitmap popup menu shows it: menu
// 129 + the interface language from the program's catalogue, its six
// commands at rows 0, 2, 4, 6, 8 and 10 with separators between them, each
// with its picture, item 500 greyed when no browser answers.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "bmpmenu/bmp_menu.h"
#include "platform/ui/catalogue.h"

namespace netglot {

// Reads a picture file; an invalid picture when it cannot.
using PictureLoader = std::function<bmpmenu::Picture(const std::filesystem::path& file)>;

// The menu of interface language `lng`; null without a catalogue.
std::shared_ptr<const bmpmenu::MenuDescription> BuildTrayMenu(const platform::ui::Catalogue* catalogue,
                                                              long lng, bool translate_enabled,
                                                              const PictureLoader& load,
                                                              const bmpmenu::MenuColours& colours);

// The side strip's picture number and width for the edition.
inline uint32_t SideBitmap(bool maker) { return maker ? 137 : 141; }
inline constexpr int kSideStripWidth = 16;

}  // namespace netglot
