// GUID texts (as read from the registry) and BSTR conversion of any units.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/component/bstr.h"
#include "platform/component/guid.h"

using namespace platform::component;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Guid g;
  if (ParseGuid(text, g)) {
    // A parsed GUID prints back to the same text, up to case.
    Guid again;
    if (!ParseGuid(GuidToString(g), again) || again != g) std::abort();
  }

  // The bytes as Windows-1252 text round-trip through a BSTR.
  Bstr from_ansi = Bstr::FromAnsi(text);
  if (from_ansi.ToAnsi() != text) std::abort();

  // The bytes as UTF-16 units (surrogates and all) convert without fault,
  // to at most one byte per unit.
  std::u16string units(size / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  Bstr b(units);
  if (b.Length() != units.size()) std::abort();
  const std::string ansi = b.ToAnsi();
  if (ansi.size() > units.size()) std::abort();
  return 0;
}
