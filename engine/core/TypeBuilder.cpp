// The part of registering a type's fields and operations that is the same for every type.
#include "engine/core/TypeBuilder.h"

namespace engine {
namespace detail {
namespace {

// The writer for computing defaults: a fresh component references nothing, so each reference
// writes as none.
class NullFieldWriter : public FieldWriter {
 public:
  Value WriteObject(const Object*) override { return nullptr; }
  Value WriteComponent(const Component*) override { return nullptr; }
  Value WriteTemplate(const Object*) override { return nullptr; }
};

// The element type has meaning only for lists; other codecs carry Int there as a filler.
FieldInfo Describe(const char* name, const MemberCodec& codec) {
  FieldInfo field;
  field.name = name;
  field.type = codec.type;
  field.elementType = codec.elementType;
  codec.describe(field);
  return field;
}

// Offsets are both measured and applied from the Component part, which need not be at the start of
// the full object when a type has several bases.
char* Bytes(Component& component) { return reinterpret_cast<char*>(&component); }
const char* Bytes(const Component& component) { return reinterpret_cast<const char*>(&component); }

}  // namespace

TypeBuilderBase::TypeBuilderBase(TypeInfo* info) : m_info(info) {}
TypeBuilderBase::TypeBuilderBase(TypeBuilderBase&&) noexcept = default;
TypeBuilderBase::~TypeBuilderBase() = default;

// Needs a non-null m_info and a type with a factory; TypeBuilder::Field checks both before
// calling. The reference lasts as long as the builder.
const Component& TypeBuilderBase::Fresh() {
  if (m_fresh == nullptr) m_fresh = m_info->Create();
  return *m_fresh;
}

void TypeBuilderBase::AddMember(const char* name, const MemberCodec& codec, const Component& fresh,
                                const void* member) {
  FieldInfo field = Describe(name, codec);
  // If the member lies 48 bytes past the Component part of the fresh object, the closures below
  // reach it at Bytes(c) + 48 in every component of the type.
  const std::ptrdiff_t offset = static_cast<const char*>(member) - Bytes(fresh);
  // The closures keep this pointer, so the codec must outlive the registered type; the static
  // kCodec does. They capture no part of the fresh component, which goes with the builder.
  const MemberCodec* how = &codec;
  field.read = [how, offset](Component& c, const Value& value, FieldReader& reader, std::string& error) {
    return how->read(Bytes(c) + offset, value, reader, error);
  };
  field.write = [how, offset](const Component& c, FieldWriter& writer) {
    return how->write(Bytes(c) + offset, writer);
  };
  field.copy = [how, offset](Component& dst, const Component& src, const FieldRemap& remap) {
    how->copy(Bytes(dst) + offset, Bytes(src) + offset, remap);
  };
  NullFieldWriter writer;
  field.defaultValue = codec.write(member, writer);
  m_info->m_fields.push_back(std::move(field));
}

// Each closure holds its own copy of the accessor and calls it on every use, so no offset is
// needed. The default value is left as FieldInfo initializes it.
void TypeBuilderBase::AddAccessed(const char* name, const MemberCodec& codec,
                                  std::function<const void*(const Component&)> access) {
  FieldInfo field = Describe(name, codec);
  const MemberCodec* how = &codec;
  // The component handed to read and copy is not const, so neither is its member.
  field.read = [how, access](Component& c, const Value& value, FieldReader& reader, std::string& error) {
    return how->read(const_cast<void*>(access(c)), value, reader, error);
  };
  field.write = [how, access](const Component& c, FieldWriter& writer) {
    return how->write(access(c), writer);
  };
  field.copy = [how, access](Component& dst, const Component& src, const FieldRemap& remap) {
    how->copy(const_cast<void*>(access(dst)), access(src), remap);
  };
  m_info->m_fields.push_back(std::move(field));
}

// The caller must pass an argument that already holds the given kind, because the typed calls read
// it with std::get, which does not convert between kinds.
void TypeBuilderBase::AddOperation(const char* name, ArgumentKind kind,
                                   std::function<void(Component&, const Argument&)> call) {
  m_info->m_operations.push_back({name, kind, std::move(call)});
}

}  // namespace detail
}  // namespace engine
