/*
 * Runs one in-memory office host for qob_officehost under a silent UI bundle whose message box
 * replays the --answer buttons. RunHost opens the host, starts it, reports add-in problems,
 * carries out the presses and ribbon calls in order, dumps the documents when asked, and quits. A
 * failed open returns kExitUsage. Any add-in problem or failed action sets kExitActionFailed
 * without stopping the remaining steps.
 */
#include "officehost/run_host.h"

#include <deque>
#include <ostream>

#include "office_hosts/memory/office_host.h"
#include "platform/text/codec.h"
#include "platform/ui/services.h"

namespace officehost {
namespace {

// A message box nobody sees that answers the queued buttons first, and
// tells the error stream what it was asked.
class QueuedMessageBox final : public platform::ui::MessageBoxService {
 public:
  QueuedMessageBox(const std::vector<int>& answers, std::ostream& err)
      : answers_(answers.begin(), answers.end()), err_(err) {}
  // Queued answers go out front first; once they run out, SilentAnswer chooses from `flags`. With
  // answers {6, 7}, the first box returns 6, the second 7, and the third the silent answer.
  // Caption and text arrive in Windows-1252 and are logged as UTF-8.
  int Show(std::string_view text, std::string_view caption, unsigned flags) override {
    int answer = platform::ui::SilentAnswer(flags);
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    err_ << "message box \"" << platform::text::Cp1252ToUtf8(caption)
         << "\": " << platform::text::Cp1252ToUtf8(text) << " -> " << answer << "\n";
    return answer;
  }

 private:
  std::deque<int> answers_;
  std::ostream& err_;
};

}  // namespace

int RunHost(const CommandLine& line, std::ostream& out, std::ostream& err) {
  // `services` keeps a pointer to `box`, so `box` is declared first and outlives both `services`
  // and `hooks`.
  QueuedMessageBox box(line.answers, err);
  platform::ui::UiServices services = platform::ui::SilentServices();
  services.message_box = &box;
  platform::ui::ServiceHooks hooks(services, {});

  std::string error;
  auto host = office_hosts::memory::OpenHost(line.kind, line.fixture, &error);
  if (!host) {
    err << "qob_officehost: " << platform::text::Cp1252ToUtf8(error) << "\n";
    return kExitUsage;
  }
  int status = kExitOk;
  host->Start();
  for (const auto& problem : host->problems()) {
    err << "qob_officehost: add-in: " << platform::text::Cp1252ToUtf8(problem) << "\n";
    status = kExitActionFailed;
  }
  // Problems recorded by Start are already reported above; counting them here lets the loop after
  // Quit report only the ones the actions or Quit added.
  const size_t problems_before = host->problems().size();
  for (const auto& action : line.actions) {
    // The host gets the Windows-1252 name; the UTF-8 copy is only for messages.
    const std::string name = platform::text::Cp1252ToUtf8(action.name);
    if (action.kind == Action::kPress) {
      // Press returns 0 when no control carries the tag.
      if (host->Press(action.name) == 0) {
        err << "qob_officehost: no control is tagged " << name << "\n";
        status = kExitActionFailed;
      }
    } else if (!host->CallRibbon(action.name, &error)) {
      err << "qob_officehost: " << platform::text::Cp1252ToUtf8(error) << "\n";
      status = kExitActionFailed;
    }
  }
  if (line.dump) {
    // Each text is converted to UTF-8 and written straight after the previous one, with no
    // separator.
    for (const auto& text : host->DocumentTexts()) out << platform::text::Cp1252ToUtf8(text);
  }
  host->Quit();
  for (size_t i = problems_before; i < host->problems().size(); ++i) {
    err << "qob_officehost: add-in: " << platform::text::Cp1252ToUtf8(host->problems()[i]) << "\n";
    status = kExitActionFailed;
  }
  return status;
}

}  // namespace officehost
