// The presentation host: an OfficeHost whose application object answers
// IPowerPointApplication, on one presentation read from a fixture.
//
// Fixture form: an outline (outline.h) of these lines, items after the
// kind separated by tabs:
//   windows 0|1                the open windows (default 1)
//   view N                     the window's ViewType (default 9, normal)
//   select slides SLIDE        the selection (default none); a SHAPE is
//   select shapes SLIDE SHAPE...   a path of positions from 1: "2" the
//   select text SLIDE SHAPE START LENGTH   slide's second shape, "2.3" the
//                              third member of that group or table (cells
//                              row by row); START counts characters from 1
//   language N|none, menus CAPTION...      as every host
//   notes [HEADER [FOOTER]]    the notes master's header and footer
//   slide [HEADER [FOOTER]]    a slide, its shapes on the lines below it:
//     text TEXT                a shape with a text frame (paragraphs end
//                              with \r)
//     table ROWS COLUMNS       a table, its ROWS x COLUMNS cells below it,
//                              each a "text" line, row by row
//     group                    a group, its members below it
//     picture                  a picture
// The writer gives the windows, view and selection lines first (only
// where they differ from the defaults), then the other lines as read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "office_hosts/memory/office_host.h"
#include "office_hosts/powerpoint.h"

namespace office_hosts::memory {

// The arguments of one SaveAs, as given.
struct PptSaveAsRecord {
  std::string file_name;
  int32_t file_format = 0;
  int32_t embed_fonts = 0;
};

struct PowerPointState;

class PowerPointHost final : public OfficeHost {
 public:
  // Opens the fixture at `path`; null with "file:line: reason".
  static std::unique_ptr<PowerPointHost> Open(const std::string& path, std::string* error);
  ~PowerPointHost() override;

  IUnknown* Application() override;
  std::vector<std::string> DocumentTexts() const override;

  bool saved() const;
  std::string path() const;
  std::string name() const;
  const std::vector<PptSaveAsRecord>& save_as_calls() const;
  // The slide the window shows (GotoSlide's last index; 1 at first).
  int32_t shown_slide() const;

 private:
  explicit PowerPointHost(std::shared_ptr<PowerPointState> state);
  std::shared_ptr<PowerPointState> state_;
  ComPtr<IUnknown> application_;
};

// Reads the fixture lines into a host's state; false with "name:line:
// reason". For the fuzz target and the host.
bool ParsePowerPointFixture(std::string_view name, const std::vector<std::string>& lines,
                            PowerPointState& state, std::string* error);
std::vector<std::string> WritePowerPointFixture(const PowerPointState& state);
std::shared_ptr<PowerPointState> NewPowerPointState();

}  // namespace office_hosts::memory
