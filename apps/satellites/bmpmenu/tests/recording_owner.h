// An owner that logs what the menu tells it, in order.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "bmpmenu/bmp_menu.h"

namespace bmpmenu {

// A MenuOwner that appends each notification to log as short text, such as "Select(3,0)" or
// "Post(510)", so a test can compare the exact order of calls. Its two fields steer the answers
// the menu receives.
class RecordingOwner : public MenuOwner {
 public:
  std::vector<std::string> log;
  // The answer IsWindow gives; setting it false makes the owner look gone to the menu.
  bool is_window = true;
  uint32_t menu_char_answer = 0;
  bool IsWindow() override { return is_window; }
  void InitMenu(const MenuDescription&) override { log.push_back("InitMenu"); }
  void InitMenuPopup(const MenuDescription&) override { log.push_back("InitMenuPopup"); }
  void EnterMenuLoop(const MenuDescription&, const CBmpMenu&) override { log.push_back("Enter"); }
  void MenuSelect(int32_t item, uint32_t flags, const MenuDescription&) override {
    log.push_back("Select(" + std::to_string(item) + "," + std::to_string(flags) + ")");
  }
  uint32_t MenuChar(char c, uint32_t flags, const MenuDescription&) override {
    log.push_back(std::string("Char(") + c + "," + std::to_string(flags) + ")");
    // Each MenuChar call returns menu_char_answer unchanged, whatever the character.
    return menu_char_answer;
  }
  void ExitMenuLoop() override { log.push_back("Exit"); }
  void PostCommand(int32_t command) override { log.push_back("Post(" + std::to_string(command) + ")"); }
  void SendCommand(int32_t command) override { log.push_back("Send(" + std::to_string(command) + ")"); }
  void BringToForeground() override { log.push_back("Foreground"); }
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
  // Keeps only the Post and Send entries in log order; for example, the GUI test expects exactly
  // {"Post(510)"}.
  std::vector<std::string> Commands() const {
    std::vector<std::string> out;
    for (const auto& e : log)
      if (e.starts_with("Post") || e.starts_with("Send")) out.push_back(e);
    return out;
  }
};

}  // namespace bmpmenu
