#pragma once
// The rules of each kind of control that are plain data: its type name,
// which properties it has and its colours at design time. One row a kind.
#include <cstdint>

#include "platform/color.h"
#include "platform/control.h"

namespace platform {

using PropertySet = std::uint32_t;

constexpr PropertySet Props(std::initializer_list<Property> properties) {
  PropertySet set = 0;
  for (Property p : properties) set |= PropertySet{1} << static_cast<unsigned>(p);
  return set;
}

struct KindTraits {
  ControlKind kind;
  const char* typeName;
  PropertySet properties;
  Color foreColor;
  Color backColor;
};

const KindTraits& TraitsOf(ControlKind kind);

inline bool KindHas(ControlKind kind, Property property) {
  return (TraitsOf(kind).properties >> static_cast<unsigned>(property)) & 1u;
}

}  // namespace platform
