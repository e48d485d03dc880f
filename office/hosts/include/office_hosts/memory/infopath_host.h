// The forms host: an OfficeHost whose application object answers no
// host's own interface, only IOfficeApplication (command bars and language
// settings), so that an add-in takes it for no host it knows.
//
// Fixture form: an outline (outline.h) of the lines every host may hold,
// "language N|none" and "menus CAPTION...", and nothing else.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "office_hosts/memory/office_host.h"

namespace office_hosts::memory {

struct InfoPathState;

class InfoPathHost final : public OfficeHost {
 public:
  static std::unique_ptr<InfoPathHost> Open(const std::string& path, std::string* error);
  ~InfoPathHost() override;

  IUnknown* Application() override;
  std::vector<std::string> DocumentTexts() const override;

 private:
  explicit InfoPathHost(std::shared_ptr<InfoPathState> state);
  std::shared_ptr<InfoPathState> state_;
  ComPtr<IUnknown> application_;
};

bool ParseInfoPathFixture(std::string_view name, const std::vector<std::string>& lines,
                          InfoPathState& state, std::string* error);
std::vector<std::string> WriteInfoPathFixture(const InfoPathState& state);
std::shared_ptr<InfoPathState> NewInfoPathState();

}  // namespace office_hosts::memory
