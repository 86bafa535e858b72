// Internal helper of the linear entities: the parameter rule they share. A linear entity
// is point + t * vector; a bounded one (a segment) covers t in [0, 1].
#pragma once

namespace acge_detail {

// Whether parameter t lies on the entity, allowing the ends to be missed by up to
// tolPoint in length (vectorLength is the length of the entity's vector).
inline bool ParamOnEntity(double t, double vectorLength, bool bounded, double tolPoint) {
  if (!bounded) return true;
  const double along = t * vectorLength;
  return along >= -tolPoint && along <= vectorLength + tolPoint;
}

// t pulled into [0, 1] for a bounded entity; unchanged for an unbounded one.
inline double ClampParam(double t, bool bounded) {
  if (!bounded) return t;
  return t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
}

}  // namespace acge_detail
