// The tray menu's description.

#include "netglot/tray_menu.h"

#include <array>

namespace netglot {
namespace {

// One menu entry: its command id, which also picks the entry's text in the menu dialog, and the
// catalogue bitmap id of its picture.
struct Row {
  int32_t command;
  uint32_t bitmap;
};
constexpr std::array<Row, 6> kRows{{
    {500, 135}, {510, 112}, {520, 132}, {530, 138}, {540, 140}, {550, 133}}};

}  // namespace

std::shared_ptr<const bmpmenu::MenuDescription> BuildTrayMenu(const platform::ui::Catalogue* catalogue,
                                                              long lng, bool translate_enabled,
                                                              const PictureLoader& load,
                                                              const bmpmenu::MenuColours& colours) {
  if (!catalogue) return nullptr;
  auto menu = std::make_shared<bmpmenu::MenuDescription>();
  // The texts come from dialog 129 + lng; for example, lng 3 reads dialog 132.
  const uint32_t number = 129 + static_cast<uint32_t>(lng);
  for (const Row& row : kRows) {
    // A separator goes before every item but the first, so the six rows give eleven items, with
    // separators at the odd indexes.
    if (!menu->items.empty()) {
      bmpmenu::MenuItem separator;
      separator.type = bmpmenu::kSeparator;
      menu->items.push_back(separator);
    }
    bmpmenu::MenuItem item;
    item.command = row.command;
    item.text = std::string(catalogue->DialogText(number, static_cast<uint32_t>(row.command)));
    if (item.text.size() > bmpmenu::kMaxItemText) item.text.resize(bmpmenu::kMaxItemText);
    // Only command 500 is ever greyed, and only when translation is disabled.
    if (row.command == 500 && !translate_enabled) item.state = bmpmenu::kGrayed;
    if (load) {
      // The picture's button colours follow the desktop's, as the item
      // pictures of menus do.
      const auto file = catalogue->Picture(platform::ui::CatalogueKind::kBitmap, row.bitmap);
      // A bitmap missing from the catalogue yields an empty picture without calling load. The same
      // recoloured picture serves as both the checked and the unchecked picture.
      const bmpmenu::Picture picture = file.empty() ? bmpmenu::Picture{} : load(file);
      item.checked_picture = item.unchecked_picture = bmpmenu::RecolorBitmap(picture, false, colours);
    }
    menu->items.push_back(std::move(item));
  }
  return menu;
}

}  // namespace netglot
