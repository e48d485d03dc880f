// An engine user for the stage benchmarks: a pair that loads no language
// data, whose pair dictionary is imported from a text of (key line, data
// line) pairs in the user's own folder.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "qob/dictionary/huge_dic.h"
#include "qob/translation_user.h"

namespace qob::bench {

struct SmallPair {
  SmallPair(const char* source, const char* target, std::string_view dictionary)
      : data(std::make_shared<CTranslationData>(source, target, "/nonexistent")),
        user(std::make_unique<CTranslationUser>(data)) {
    const std::string text = user->Folder().PathOf("PAIR.txt");
    std::ofstream(text, std::ios::binary | std::ios::trunc) << dictionary;
    user->UserDictionary().Create(user->Folder().PathOf("PAIR.DIC"), 2,
                                  CHugeDic::kDefaultPartSize);
    user->UserDictionary().ImportText(text);
  }
  std::shared_ptr<CTranslationData> data;
  std::unique_ptr<CTranslationUser> user;
};

}  // namespace qob::bench
