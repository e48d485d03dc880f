// The TrdParse object on any bytes: the rest after the first byte is
// written to a file, loaded by its path or by a file address (the first
// byte chooses, and which characters of the address are percent-encoded),
// parsed, rebuilt untranslated (it must come back as loaded), every
// translatable item translated by a fixed rule (upper case) and the text
// rebuilt. The rest is also decoded as a file address of its
// own, without loading it (it could name any file). No converter is
// installed beside the object, so documents that need one fail cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "document_import.h"
#include "module.h"
#include "platform/component/bstr.h"
#include "platform/system/files.h"
#include "platform/text/case_table.h"
#include "trd_parse.h"

namespace {

using platform::component::Bstr;
using platform::component::BSTR;
using platform::component::VARIANT_BOOL;

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!platform::system::MakePrivateTempDirectory("trdparsefuzz", g_folder)) std::abort();
  g_folder += "/";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto* object = new glosshub::CTrdParse(glosshub::CGlosshubModule::Counts(), g_folder);
  platform::component::ComPtr<glosshub::ITrdParse> parse;
  object->QueryInterface(glosshub::ITrdParse::kIid, parse.PutVoid());

  if (const auto decoded = glosshub::FileAddressPath(rest)) {
    if (decoded->find('|') != std::string::npos) std::abort();
  }

  const std::string path = g_folder + "input";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << rest;
  VARIANT_BOOL ok = 0;
  if (data[0] % 2 == 0) {
    parse->SetTextFromFile(Bstr::FromAnsi(path).Get(), &ok);
  } else {
    std::string address = "file://";
    const uint8_t bits = data[0];
    for (size_t i = 0; i < path.size(); ++i) {
      static const char kHex[] = "0123456789ABCDEF";
      const auto c = static_cast<unsigned char>(path[i]);
      if (c != '/' && (bits >> (i % 7 + 1)) & 1) {
        address += {'%', kHex[c >> 4], kHex[c & 15]};
      } else {
        address += path[i];
      }
    }
    parse->SetTextFromUrl(Bstr::FromAnsi(address).Get(), &ok);
    // The file is there: only a document that needs a converter, and a
    // text that does not read whole, fail.
    if (ok != -1 && glosshub::KindOf(rest.substr(0, 8)) == glosshub::DocumentKind::kText &&
        glosshub::ReadTextFile(path)) {
      std::abort();
    }
  }
  parse->Parse(&ok);
  // Nothing translated: the text comes back as it was loaded.
  {
    BSTR source = nullptr, rebuilt = nullptr;
    parse->GetSrcText(&source);
    parse->GetTrdText(&rebuilt);
    const Bstr a = Bstr::Attach(source), b = Bstr::Attach(rebuilt);
    if (a.View() != b.View()) std::abort();
  }
  int32_t n = 0;
  parse->GetNumItems(&n);
  for (int32_t i = 0; i < n; ++i) {
    uint8_t type = 0;
    parse->GetItemType(i, &type);
    if (type != 't' && type != 'T') continue;
    BSTR text = nullptr;
    parse->GetItemText(i, &text);
    const std::string upper = platform::text::ToUpper(Bstr::Attach(text).ToAnsi());
    parse->SetItemTrd(i, Bstr::FromAnsi(upper).Get());
  }
  int32_t calls = 0;
  parse->GetValue(1, &calls);
  if (calls > n) std::abort();
  BSTR out = nullptr;
  parse->GetTrdText(&out);
  Bstr::Attach(out);
  return 0;
}
