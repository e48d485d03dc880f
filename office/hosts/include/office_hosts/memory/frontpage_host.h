// The web-page host: an OfficeHost whose application object answers
// IFrontPageApplication, on one HTML page read from a fixture.
//
// Fixture form: the page itself, as UTF-8 text (fixture.h), which must
// hold a body element ("<body" and "</body>" in any case); the host
// keeps its lines ended by LF. Its pathname starts as the fixture's path;
// Save writes the page there in the same form.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "office_hosts/frontpage.h"
#include "office_hosts/memory/office_host.h"

namespace office_hosts::memory {

struct FrontPageState;

class FrontPageHost final : public OfficeHost {
 public:
  static std::unique_ptr<FrontPageHost> Open(const std::string& path, std::string& error);
  ~FrontPageHost() override;

  IUnknown* Application() override;
  std::vector<std::string> DocumentTexts() const override;

  // The page's pathname now (system text).
  std::string pathname() const;

 private:
  explicit FrontPageHost(std::shared_ptr<FrontPageState> state);
  std::shared_ptr<FrontPageState> state_;
  ComPtr<IUnknown> application_;
};

bool ParseFrontPageFixture(std::string_view name, const std::vector<std::string>& lines, FrontPageState& state,
                           std::string& error);
std::vector<std::string> WriteFrontPageFixture(const FrontPageState& state);
std::shared_ptr<FrontPageState> NewFrontPageState();

}  // namespace office_hosts::memory
