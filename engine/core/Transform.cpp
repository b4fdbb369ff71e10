// The position, rotation and scale of an object relative to its parent.
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {

// Derives world values on demand by climbing the parent chain; only the local position, rotation
// and scale are stored. Moving a parent therefore needs no update of its children, while each
// world read costs a step per ancestor. World setters convert their input into the parent's space
// and store the local result, so the parent must be placed before a child's world position is set.
Transform* Transform::Parent() const {
  Object* parent = m_object->Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& position) {
  const Transform* parent = Parent();
  m_localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
  const Transform* parent = Parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  // SetLocalRotation also normalizes the result.
  SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? Scale(parent->LossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  // Scale comes first, then rotation, then the offset. At local position (10, 0, 0), unrotated and
  // with scale 2, the point (1, 0, 0) becomes (12, 0, 0) in the parent's space.
  const Vector3 inParent = m_localPosition + m_localRotation * Scale(m_localScale, point);
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return Rotation() * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  const Vector3 inParent = m_localRotation * Scale(m_localScale, vector);
  const Transform* parent = Parent();
  return parent ? parent->TransformVector(inParent) : inParent;
}

namespace {

// Divides by each scale component; a zero scale maps that axis to zero instead of infinity.
Vector3 Unscale(const Vector3& v, const Vector3& scale) {
  auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  const Transform* parent = Parent();
  // Undoes the outermost ancestor first, the reverse of TransformPoint's climb, and then this
  // level's offset, rotation and scale: x = 12 gives (12 - 10) / 2 = 1. An axis with zero scale
  // comes back as 0, so the round trip is lost there.
  const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
  return Unscale(m_localRotation.Inverse() * (inParent - m_localPosition), m_localScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Rotation().Inverse() * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  const Transform* parent = Parent();
  const Vector3 inParent = parent ? parent->InverseTransformVector(vector) : vector;
  return Unscale(m_localRotation.Inverse() * inParent, m_localScale);
}

void Transform::LookAt(const Vector3& worldPosition) {
  const Vector3 forward = worldPosition - Position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (forward.SqrLength() == 0.0f) return;
  SetRotation(Quaternion::LookRotation(forward));
}

}  // namespace engine
