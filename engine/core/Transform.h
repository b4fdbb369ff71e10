// The position, rotation and scale of an object relative to its parent, and the conversions
// between its local space and the world.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& object) : m_object(&object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& GetObject() const { return *m_object; }
  // The parent's transform, or none for a root object.
  Transform* Parent() const;

  Vector3 LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vector3& position) { m_localPosition = position; }
  Quaternion LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quaternion& rotation) { m_localRotation = rotation.Normalized(); }
  Vector3 LocalScale() const { return m_localScale; }
  void SetLocalScale(const Vector3& scale) { m_localScale = scale; }
  // Local Euler angles in degrees, read back in [0, 360).
  Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The product of the scales up the hierarchy (exact for unrotated parents).
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }

  // Local point -> world point (position, rotation and scale).
  Vector3 TransformPoint(const Vector3& point) const;
  // Local direction -> world direction (rotation only).
  Vector3 TransformDirection(const Vector3& direction) const;
  // Local vector -> world vector (rotation and scale, no position).
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  // Turns the object so that its forward axis points at the world position, with world up.
  void LookAt(const Vector3& worldPosition);
  void Translate(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }
  // Rotates about the local axes by Euler angles in degrees.
  void Rotate(const Vector3& degrees) { SetLocalRotation(m_localRotation * Quaternion::Euler(degrees)); }

 private:
  Object* m_object;  // the owner; a transform lives inside its object
  Vector3 m_localPosition;
  Quaternion m_localRotation;
  Vector3 m_localScale = Vector3::One();
};

}  // namespace engine
