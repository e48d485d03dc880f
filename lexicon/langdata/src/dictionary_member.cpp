#include "dictionary_member.h"

#include <mutex>
#include <string>

#include "platform/archive/stream.h"
#include "platform/system/files.h"

namespace qob::langdata_internal {
namespace {

using platform::archive::Archive;
using platform::archive::MemoryStream;

// The archive bytes of a dictionary with no entries, made once per process
// by the dictionary object itself (a dictionary file needs a folder, so it
// is created in a private temporary one and removed). Empty on failure.
const std::string& EmptyDictionaryImage() {
  static std::once_flag once;
  static std::string* image = new std::string();  // lives until the process ends
  std::call_once(once, [] {
    std::string folder;
    if (!platform::system::MakePrivateTempDirectory("qob-langdata-", folder)) return;
    const std::string file = folder + "/empty.DIC";
    {
      CHugeDic dictionary;
      if (dictionary.Create(file, 0, CHugeDic::kDefaultPartSize) == 1) {
        MemoryStream stream;
        Archive ar(stream, Archive::Mode::kStore);
        dictionary.Serialize(ar);
        if (ar.ok()) *image = stream.TakeData();
      }
    }
    platform::system::RemovePath(file);
    platform::system::RemovePath(folder);
  });
  return *image;
}

}  // namespace

void SerializeDictionaryMember(CHugeDic& dictionary, Archive& ar) {
  if (ar.IsLoading() || dictionary.MainHandle != 0) {
    dictionary.Serialize(ar);
    return;
  }
  if (!ar.ok()) return;
  const std::string& image = EmptyDictionaryImage();
  if (image.empty()) {
    ar.Fail("an empty dictionary could not be made");
    return;
  }
  ar.WriteBytes(image.data(), image.size());
}

}  // namespace qob::langdata_internal
