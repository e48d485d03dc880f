// Storing a dictionary as a member of a data archive.
//
// A dictionary object without a main part writes nothing of its own, so a
// reader could not tell where the next member starts: the first dictionary
// stored after it would be read back in its place. The data objects
// therefore store such a dictionary as an empty dictionary, which reads
// back as a dictionary with no entries and keeps every member in its place.
#pragma once

#include "platform/archive/archive.h"
#include "qob/dictionary/huge_dic.h"

namespace qob::langdata_internal {

// Stores `dictionary` (an empty dictionary when it has no main part), or
// loads it. A failure marks the archive failed.
void SerializeDictionaryMember(CHugeDic& dictionary, platform::archive::Archive& ar);

}  // namespace qob::langdata_internal
