// Visibility of the rule library's public symbols.
//
// qob_rules is a static library linked into each deliverable that compiles
// or reads rule tables (the engine, the data builder). Its symbols stay
// inside the deliverable that links it; a deliverable that wants to hand
// them on defines QOB_RULES_EXPORT when it builds the library.
#pragma once

#if defined(QOB_RULES_EXPORT)
#define QOB_RULES_API __attribute__((visibility("default")))
#else
#define QOB_RULES_API
#endif
