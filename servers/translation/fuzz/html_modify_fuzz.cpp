// The link rewriter's ModifyTag on any tag: the first byte picks the tag
// name (and whether it is a closing tag), the rest is the tag text. The
// object has every option but template mode, a trusted domain, a page
// address and two rules, one of them over SCRIPT blocks. Nothing may crash
// or run away; a closing tag other than HEAD and BODY, and a tag that no
// option or rule touches (P), must come back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "html_modify.h"
#include "module.h"
#include "platform/component/bstr.h"

namespace {

using platform::component::Bstr;
using platform::component::BSTR;

glosshub::IHtmlModify* g_modify = nullptr;

constexpr const char* kNames[] = {"A",      "AREA", "FORM", "FRAME", "IFRAME", "LAYER",
                                  "ILAYER", "IMG",  "LINK", "SCRIPT", "HEAD",  "BODY",
                                  "INPUT",  "P",    "APPLET", "EMBED"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  void* out = nullptr;
  if (glosshub::CHtmlModify::ClassObject()->CreateInstance(nullptr, glosshub::IHtmlModify::kIid,
                                                           &out) != 0) {
    std::abort();
  }
  g_modify = static_cast<glosshub::IHtmlModify*>(out);
  g_modify->SetOptions(0x1F);
  g_modify->SetInfo(Bstr::FromAnsi("http://site.example/dir/page.htm?q=1").Get(), 10);
  g_modify->SetInfo(Bstr::FromAnsi("<p>|trdUrl||Page|</p>").Get(), 6);
  g_modify->AddTrdDomain(Bstr::FromAnsi("http://site.example/").Get());
  g_modify->AddRE(Bstr::FromAnsi("<IMG><A>").Get(), Bstr::FromAnsi("alt=\"([^\"]*)\"").Get(),
                  Bstr::FromAnsi("alt=\"[$1|UrlBase|]\"").Get());
  g_modify->AddRE(Bstr::FromAnsi("<SCRIPT>").Get(), Bstr::FromAnsi("(\\w+)\\s*\\(").Get(),
                  Bstr::FromAnsi("call_$1(").Get());
  g_modify->Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string name = kNames[data[0] % std::size(kNames)];
  const bool end = (data[0] & 0x80) != 0;
  const std::string tag(reinterpret_cast<const char*>(data) + 1, size - 1);
  BSTR slot = Bstr::FromAnsi(tag).Release();
  g_modify->ModifyTag(Bstr::FromAnsi(name).Get(), &slot, end ? -1 : 0);
  const std::string out = Bstr::Attach(slot).ToAnsi();
  if (end && name != "HEAD" && name != "BODY" && out != tag) std::abort();
  if (!end && name == "P" && out != tag) std::abort();
  return 0;
}
