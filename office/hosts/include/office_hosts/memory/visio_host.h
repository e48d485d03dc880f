// The drawing host: an OfficeHost whose application object answers
// IVisioApplication, on one drawing read from a fixture.
//
// Fixture form: an outline (outline.h) of these lines:
//   windows 0|1                  the open windows (default 1)
//   edit PAGE SHAPE [START LENGTH]   the shape whose text the window edits
//                                (SHAPE a path as in powerpoint_host.h),
//                                the selected characters (default all)
//   select PAGE SHAPE...         the selected shapes (default none)
//   language N|none, menus CAPTION...      as every host
//   page                         a page, its shapes on the lines below:
//     shape [TEXT]   sheet [TEXT]   group [TEXT]   (types 3, 1 and 2; a
//                                group's members on the lines below it)
//     foreign   guide   document (types 4 to 6, no text)
// The writer gives the windows, edit and selection lines first (where
// they are not the defaults), then the other lines as read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "office_hosts/memory/office_host.h"
#include "office_hosts/visio.h"

namespace office_hosts::memory {

struct VisioState;

class VisioHost final : public OfficeHost {
 public:
  static std::unique_ptr<VisioHost> Open(const std::string& path, std::string* error);
  ~VisioHost() override;

  IUnknown* Application() override;
  std::vector<std::string> DocumentTexts() const override;

  bool saved() const;
  std::string path() const;
  std::string name() const;
  // The file names SaveAs was given, in order.
  const std::vector<std::string>& save_as_calls() const;

 private:
  explicit VisioHost(std::shared_ptr<VisioState> state);
  std::shared_ptr<VisioState> state_;
  ComPtr<IUnknown> application_;
};

bool ParseVisioFixture(std::string_view name, const std::vector<std::string>& lines,
                       VisioState& state, std::string* error);
std::vector<std::string> WriteVisioFixture(const VisioState& state);
std::shared_ptr<VisioState> NewVisioState();

}  // namespace office_hosts::memory
