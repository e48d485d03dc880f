// The web-page host: an OfficeHost whose application object answers
// IFrontPageApplication, on one HTML page read from a fixture.
//
// Fixture form: the page itself, as UTF-8 text (fixture.h), which must
// hold a body element ("<body" and "</body>" in any case); the host
// keeps its lines ended by LF. Before the page may stand lines of marks,
// "#" and a lower-case letter, items separated by tabs:
//   #select text START LENGTH   the selection: LENGTH characters of the
//                               body's text (its innerText) from START
//                               (from 1)
//   #select control             an element is selected (no text)
//   #select none                nothing is selected (the default)
// A page whose first line begins with "#" writes it with one more "#",
// which the reader drops. Its pathname starts as the fixture's path;
// Save writes the page there in the same form, the selection mark first
// (only when something is selected).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "office_hosts/frontpage.h"
#include "office_hosts/memory/office_host.h"

namespace office_hosts::memory {

struct FrontPageState;

// The kinds of the page's selection.
enum class PageSelection { kNone, kText, kControl };

class FrontPageHost final : public OfficeHost {
 public:
  static std::unique_ptr<FrontPageHost> Open(const std::string& path, std::string* error);
  ~FrontPageHost() override;

  IUnknown* Application() override;
  std::vector<std::string> DocumentTexts() const override;

  // The page's pathname now (system text).
  std::string pathname() const;
  // Sets the selection: for kText, `length` characters of the body's text
  // from `start` (from 0); false, the selection left as it was, when they
  // lie outside it. The other kinds ignore the span.
  bool Select(PageSelection kind, size_t start = 0, size_t length = 0);

 private:
  explicit FrontPageHost(std::shared_ptr<FrontPageState> state);
  std::shared_ptr<FrontPageState> state_;
  ComPtr<IUnknown> application_;
};

bool ParseFrontPageFixture(std::string_view name, const std::vector<std::string>& lines,
                           FrontPageState& state, std::string* error);
std::vector<std::string> WriteFrontPageFixture(const FrontPageState& state);
std::shared_ptr<FrontPageState> NewFrontPageState();

}  // namespace office_hosts::memory
