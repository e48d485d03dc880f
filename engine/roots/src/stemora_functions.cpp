/*
 * Gathers the fourteen entry points of a loaded word reduction module into one StemoraFunctions
 * table. FromModule looks each one up by its exported Stm name and casts whatever module.Find
 * returns to that slot's function-pointer type. IsComplete is true only when all fourteen slots
 * are non-null, which lets a caller reject a module before calling through the table.
 */
#include "qob/roots/stemora_functions.h"

namespace qob {

bool StemoraFunctions::IsComplete() const {
  return ReduceWord && DestroyHandle && TypeCount && ElementRoot && ElementType &&
         ElementPreffix && ElementMood && ElementTime && ElementPerson && ElementNumber &&
         ElementGender && ElementDegree && ElementDirect && ElementIndirect;
}

StemoraFunctions StemoraFunctions::FromModule(const platform::modules::Module& module) {
  StemoraFunctions f;
  const auto bind = [&module](auto& slot, const char* name) {
    // `slot` is a reference, so the reference is removed to get the pointer type to cast to.
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(module.Find(name));
  };
  bind(f.ReduceWord, "StmReduceWord");
  bind(f.DestroyHandle, "StmDestroyHandle");
  bind(f.TypeCount, "StmTypeCount");
  bind(f.ElementRoot, "StmElementRoot");
  bind(f.ElementType, "StmElementType");
  bind(f.ElementPreffix, "StmElementPreffix");
  bind(f.ElementMood, "StmElementMood");
  bind(f.ElementTime, "StmElementTime");
  bind(f.ElementPerson, "StmElementPerson");
  bind(f.ElementNumber, "StmElementNumber");
  bind(f.ElementGender, "StmElementGender");
  bind(f.ElementDegree, "StmElementDegree");
  bind(f.ElementDirect, "StmElementDirect");
  bind(f.ElementIndirect, "StmElementIndirect");
  return f;
}

}  // namespace qob
