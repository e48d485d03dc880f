// The entry exports on any keys, types and translations: inserts, finds,
// reads and deletes on a user whose dictionary is an empty main part and a
// user part made afresh for every input, in a private folder. An insert that succeeds reads back its
// type and translation; nothing crashes.
//
// Input: records of four texts separated by zero bytes: an operation (its
// first byte), a key, a type and a translation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/files.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/translation_process.h"
#include "qob/translation_user.h"

namespace {

struct Fixture {
  std::string folder;
  intptr_t pair = 0;
  intptr_t user = 0;

  Fixture() {
    if (!platform::system::MakePrivateTempDirectory("qob-fuzz-entries-", folder)) std::abort();
    qob::CHugeDic pair_dictionary;
    pair_dictionary.Create(folder + "/Es2En.DIC", 6, qob::CHugeDic::kDefaultPartSize);
    auto data = std::make_shared<qob::CTranslationData>("Es", "En", folder);
    data->SetDictionaryFileName(*data->PairDictionary(0), ".DIC", 6, false);
    auto process = std::make_unique<qob::CTranslationProcess>(data);
    if (!process->CreateDefaultUser()) std::abort();
    pair = qob::HandleRegistry::Get().AddPair(std::move(process));
  }
  ~Fixture() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // The user (opened once: opening one is slow) with an empty main part,
  // and a fresh user part for every input, so each input starts from an
  // empty dictionary.
  intptr_t FreshUser() {
    if (!user) {
      user = QobOpenUser(pair);
      qob::CTranslationUser* u = qob::HandleRegistry::Get().FindUser(user);
      if (!u) std::abort();
      u->UserDictionary().Create(u->Folder().PathOf("MAIN.DCC"), 2,
                                 qob::CHugeDic::kDefaultPartSize);
      user_file = u->Folder().NativePath() + "/USER.DCC";
    }
    QobUserDicSetUser(user, "");
    std::error_code ignored;
    std::filesystem::remove(user_file, ignored);
    if (QobUserDicSetUser(user, user_file.c_str()) != 1) std::abort();
    return user;
  }
  std::string user_file;
};

std::string_view Next(std::string_view& input) {
  const size_t zero = input.find('\0');
  const std::string_view piece = input.substr(0, zero);
  input = zero == std::string_view::npos ? std::string_view() : input.substr(zero + 1);
  return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  const intptr_t user = fixture.FreshUser();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (int steps = 0; !input.empty() && steps < 64; ++steps) {
    const std::string_view op = Next(input);
    const std::string key(Next(input));
    const std::string type(Next(input));
    const std::string translation(Next(input));
    switch (op.empty() ? 0 : static_cast<unsigned char>(op[0]) % 4) {
      case 0:
        if (QobUserInsertItem(user, key.c_str(), type.c_str(), translation.c_str()) == 1) {
          if (QobUserFindItem(user, key.c_str()) != 1) std::abort();
          if (type != QobUserDicGetType(user)) std::abort();
          if (translation != QobUserDicGetTrans(user)) std::abort();
        }
        break;
      case 1:
        QobUserFindItem(user, key.c_str());
        QobUserDicGetWord(user);
        QobUserDicGetType(user);
        QobUserDicGetTrans(user);
        break;
      case 2:
        QobUserDeleteItem(user, key.c_str());
        break;
      default:
        QobUserDicFind(user, key.c_str());
        break;
    }
  }
  return 0;
}
