// Runtime classes: persistent objects and their registry by name.
//
// Every persistent class derives from Serializable, declares
// PLATFORM_DECLARE_SERIAL(Class) in its body and defines
// PLATFORM_IMPLEMENT_SERIAL(Class, "Name", schema) in one .cpp; that
// registers a factory under the class name when the library is loaded, so
// that an archive can create the object from the name it reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::archive {

class Archive;
class Serializable;

// The runtime class of a persistent type. Lives for the whole process.
struct ClassInfo {
  const char* name;
  uint16_t schema;
  // A new object owned by the caller; null for a class held by value only,
  // whose owner reads its objects itself (never registered).
  Serializable* (*create)();
};

class PLATFORM_API Serializable {
 public:
  virtual ~Serializable();
  virtual const ClassInfo& GetClass() const = 0;
  // Loads or stores the object's members (ar.IsLoading() tells which).
  virtual void Serialize(Archive& ar) = 0;
};

// The process-wide registry of runtime classes by name. Thread-safe.
// A class compiled into several deliverables registers once per process
// (the first copy loaded); readers that name the class they expect create
// objects of their own copy (see Archive::ReadObject).
class PLATFORM_API ClassRegistry {
 public:
  // Registers `info`; returns false when another copy of the class is
  // already registered (that copy stays the one Find returns).
  static bool Register(const ClassInfo& info);
  // Removes one copy, when the library holding it is unloaded.
  static void Unregister(const ClassInfo& info);
  // The class of that name, or null.
  static const ClassInfo* Find(std::string_view name);
  // Creates an object of a registered class; null when unknown.
  static std::unique_ptr<Serializable> Create(std::string_view name);
};

// Registers a class for the lifetime of the library that holds it.
class ClassRegistration {
 public:
  explicit ClassRegistration(const ClassInfo& info) : info_(info) { ClassRegistry::Register(info); }
  ~ClassRegistration() { ClassRegistry::Unregister(info_); }
  ClassRegistration(const ClassRegistration&) = delete;
  ClassRegistration& operator=(const ClassRegistration&) = delete;

 private:
  const ClassInfo& info_;
};

}  // namespace platform::archive

#define PLATFORM_DECLARE_SERIAL(Class)                                   \
 public:                                                                 \
  static const ::platform::archive::ClassInfo& StaticClass();           \
  const ::platform::archive::ClassInfo& GetClass() const override {     \
    return StaticClass();                                                \
  }

#define PLATFORM_IMPLEMENT_SERIAL(Class, Name, Schema)                         \
  const ::platform::archive::ClassInfo& Class::StaticClass() {                 \
    static const ::platform::archive::ClassInfo info{                          \
        Name, Schema, []() -> ::platform::archive::Serializable* { return new Class(); }}; \
    return info;                                                               \
  }                                                                            \
  namespace {                                                                  \
  const ::platform::archive::ClassRegistration Class##_registration_(Class::StaticClass()); \
  }
