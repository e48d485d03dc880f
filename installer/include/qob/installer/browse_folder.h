// CBrowseForFolder: the folder picker of the wizard's folder pages, over the
// UI bundle's folder choice. Without a view (no display) nothing is chosen.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/services.h"

namespace qob::installer {

// The only flag the wizard gives: stay on this machine's folders.
inline constexpr uint32_t kBrowseDontGoBelowDomain = 2;
// Browse's answers.
inline constexpr int kBrowseChosen = 1;
inline constexpr int kBrowseNothing = 2;

class CBrowseForFolder {
 public:
  // `owner` is the window the picker is shown over (0 none); `root` the
  // folder it starts from (empty: the desktop's choice).
  CBrowseForFolder(std::string title, uint32_t flags, platform::ui::WindowId owner, std::string root = {})
      : title_(std::move(title)), flags_(flags), owner_(owner), root_(std::move(root)) {}

  // kBrowseChosen with the path set when a folder was chosen, else
  // kBrowseNothing with the path empty.
  int Browse(const platform::ui::UiServices& services);
  const std::string& GetPath() const { return path_; }
  // The chosen folder's own name (the last part of the path).
  const std::string& DisplayName() const { return display_name_; }
  uint32_t Flags() const { return flags_; }

 private:
  std::string title_;
  uint32_t flags_;
  platform::ui::WindowId owner_;
  std::string root_;
  std::string display_name_;
  std::string path_;
};

}  // namespace qob::installer
