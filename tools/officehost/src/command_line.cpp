/*
 * Turns qob_officehost's arguments into a CommandLine. Options may stand anywhere among the two
 * positional words, and a value option takes the next argument as its value. The first failure
 * stops parsing and leaves a message in `error`, which must not be null. ParseButton maps each
 * --answer to a button id, and Usage is the text main prints after such a message.
 */
#include "officehost/command_line.h"

#include <charconv>

#include "platform/text/case_table.h"
#include "platform/text/codec.h"
#include "platform/ui/message_box.h"

namespace officehost {
namespace {

// Names match in any case, so "Yes" gives kIdYes.
bool ParseButton(const std::string& text, int& id) {
  static const struct {
    const char* name;
    int id;
  } kButtons[] = {{"ok", platform::ui::kIdOk},       {"cancel", platform::ui::kIdCancel},
                  {"abort", platform::ui::kIdAbort}, {"retry", platform::ui::kIdRetry},
                  {"ignore", platform::ui::kIdIgnore}, {"yes", platform::ui::kIdYes},
                  {"no", platform::ui::kIdNo}};
  for (const auto& b : kButtons) {
    if (platform::text::EqualsNoCase(text, b.name)) {
      id = b.id;
      return true;
    }
  }
  // Otherwise the whole text must be a number from kIdOk to kIdNo. "6x" fails because `end` stops
  // before the "x", and an empty text fails in from_chars.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  return ec == std::errc() && end == text.data() + text.size() && id >= platform::ui::kIdOk &&
         id <= platform::ui::kIdNo;
}

}  // namespace

const char* Usage() {
  return "usage: qob_officehost KIND FIXTURE [--answer BUTTON]... [--press TAG]... "
         "[--ribbon CALLBACK]... [--dump]\n"
         "  BUTTON: ok, cancel, abort, retry, ignore, yes, no (or 1 to 7)\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string* error) {
  // The line is reset first, so nothing from an earlier call carries over; on a false return it
  // may still hold what was read before the failure.
  line = {};
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--dump") {
      line.dump = true;
      continue;
    }
    if (a == "--answer" || a == "--press" || a == "--ribbon") {
      if (i + 1 >= args.size()) {
        *error = a + " needs a value";
        return false;
      }
      // The next argument is taken as it is, even when it starts with "--": "--press --dump" gives
      // the tag "--dump" and no dump.
      const std::string& value = args[++i];
      if (a == "--answer") {
        int id = 0;
        if (!ParseButton(value, id)) {
          *error = "not a button: " + value;
          return false;
        }
        line.answers.push_back(id);
      } else {
        // Tags and callback names are Windows-1252 inside the hosts.
        line.actions.push_back({a == "--press" ? Action::kPress : Action::kRibbon,
                                platform::text::Utf8ToCp1252(value)});
      }
      continue;
    }
    // A single-dash word such as "-x" is not an option here and counts as positional.
    if (a.starts_with("--")) {
      *error = "unknown option: " + a;
      return false;
    }
    positional.push_back(a);
  }
  // Both words are required and a third is refused, as in "word a.fix extra".
  if (positional.size() != 2) {
    *error = "a host kind and a fixture are needed";
    return false;
  }
  line.kind = positional[0];
  line.fixture = positional[1];
  return true;
}

}  // namespace officehost
