// The mail host: an OfficeHost whose application object answers
// IOutlookApplication, on one folder of items read from a fixture.
//
// Fixture form: an outline (outline.h) of these lines:
//   explorers 0|1          the explorer windows (default 1)
//   inspectors 0|1         the inspector windows (default 0)
//   folder TYPE|none       the explorer's current folder and its default
//                          item type (default 0, mail)
//   select N...            the explorer's selected items, by their
//                          position among the mail and meeting lines
//   language N|none, menus CAPTION...      as every host
//   mail [SUBJECT [BODY [HTMLBODY]]]       a mail item
//   meeting [SUBJECT]      a meeting request
// Items made by Copy are appended as mail lines. The writer gives the
// window, folder and selection lines first (where they differ from the
// defaults), then the other lines as read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "office_hosts/memory/office_host.h"
#include "office_hosts/outlook.h"

namespace office_hosts::memory {

struct OutlookState;

class OutlookHost final : public OfficeHost {
 public:
  static std::unique_ptr<OutlookHost> Open(const std::string& path, std::string* error);
  ~OutlookHost() override;

  IUnknown* Application() override;
  std::vector<std::string> DocumentTexts() const override;

  // The subjects of the items Display opened, in order.
  std::vector<std::string> displayed() const;

 private:
  explicit OutlookHost(std::shared_ptr<OutlookState> state);
  std::shared_ptr<OutlookState> state_;
  ComPtr<IUnknown> application_;
};

bool ParseOutlookFixture(std::string_view name, const std::vector<std::string>& lines,
                         OutlookState& state, std::string* error);
std::vector<std::string> WriteOutlookFixture(const OutlookState& state);
std::shared_ptr<OutlookState> NewOutlookState();

}  // namespace office_hosts::memory
