/*
 * Turns template data into field values and copies described structs field by field. The leaf
 * readers parse text, while ReadStruct and CopyStruct walk a ClassInfo and hand each field to its
 * FieldType, which may lead back here for nested structs and lists. A reader that finds a fault
 * reports it through ReadContext::Fail, and the false it returns is passed up and ends the
 * reading.
 */
#include "engine/scene/FieldType.h"

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Rotation.h"

namespace engine::detail {

bool IsNullData(const Json& data)
{
    return data.IsEmpty();
}

// Only these four spellings are taken, in lower case; on anything else `out` keeps its value.
bool ReadLeaf(bool& out, const Json& data, ReadContext& context)
{
    const auto& text = data.Text();
    if (data.IsText() && (text == "true" || text == "1")) {
        out = true;
        return true;
    }
    if (data.IsText() && (text == "false" || text == "0")) {
        out = false;
        return true;
    }
    return context.Fail(data, "expected true or false");
}

bool ReadLeaf(std::int64_t& out, const Json& data, ReadContext& context)
{
    auto value = data.IsText() ? TryParseLong(data.Text()) : std::nullopt;
    if (!value) {
        return context.Fail(data, "expected an integer");
    }
    out = *value;
    return true;
}

bool ReadEnum(std::int64_t& out, std::type_index type, const Json& data, ReadContext& context)
{
    if (!data.IsText()) {
        return context.Fail(data, "expected an integer or a name");
    }
    // A number is tried first and is not checked against the enum's names, so 7 is accepted even
    // when no name has that value.
    if (auto value = TryParseLong(data.Text())) {
        out = *value;
        return true;
    }
    if (auto value = EnumNames::ValueOf(type, data.Text())) {
        out = *value;
        return true;
    }
    const auto names = EnumNames::Describe(type);
    if (names.empty()) {
        return context.Fail(data, "expected an integer");
    }
    // For an enum Overflow with names A and B, the text C gives "unknown name C (Overflow: A, B)".
    return context.Fail(data, "unknown name " + data.Text() + " (" + names + ")");
}

bool ReadLeaf(double& out, const Json& data, ReadContext& context)
{
    auto value = data.IsText() ? TryParseDouble(data.Text()) : std::nullopt;
    if (!value) {
        return context.Fail(data, "expected a number");
    }
    out = *value;
    return true;
}

bool ReadLeaf(std::string& out, const Json& data, ReadContext& context)
{
    // Empty data is a valid empty text here, whereas the number and bool readers refuse data that
    // is not text.
    if (data.IsEmpty()) {
        out.clear();
        return true;
    }
    if (!data.IsText()) {
        return context.Fail(data, "expected a text");
    }
    out = data.Text();
    return true;
}

// `out` must point to at least `count` floats in a row. The length has to match exactly, but a bad
// element in the middle leaves the ones before it already written.
bool ReadFloats(float* out, int count, const Json& data, ReadContext& context)
{
    if (!data.IsArray() || data.Count() != static_cast<std::size_t>(count)) {
        return context.Fail(data, "expected a list of " + std::to_string(count) + " numbers");
    }
    for (int i = 0; i < count; ++i) {
        auto value = TryParseFloat(data[i].Text());
        if (!value) {
            return context.Fail(data[i], "expected a number");
        }
        out[i] = *value;
    }
    return true;
}

bool ReadList(const Json& data, ReadContext& context, const std::function<bool(const Json&)>& element)
{
    // Empty data counts as a list without elements: the callback is not called, and the caller's
    // container stays as it was passed in.
    if (data.IsEmpty()) {
        return true;
    }
    if (!data.IsArray()) {
        return context.Fail(data, "expected a list");
    }
    for (const auto& item : data.Items()) {
        // No message is added, as the element's own reader is the one to report its fault.
        if (!element(item)) {
            return false;
        }
    }
    return true;
}

bool ReadStruct(void* out, const ClassInfo& type, const Json& data, ReadContext& context)
{
    // Empty data leaves the struct with the values it already has, as does a field that the data
    // doesn't mention.
    if (data.IsEmpty()) {
        return true;
    }
    if (!data.IsObject()) {
        return context.Fail(data, "expected the fields of " + type.Name());
    }
    for (const auto& [name, value] : data.Members()) {
        const auto* field = type.FindField(name);
        if (!field) {
            // An unknown name stops the reading, and fields read before it keep their new values.
            return context.Fail(value, type.Name() + " has no field " + name);
        }
        if (!field->type->Read(field->address(out), value, context)) {
            return false;
        }
    }
    return true;
}

void CopyStruct(void* target, const void* source, const ClassInfo& type, const CopyContext& context)
{
    for (const auto* field : type.AllFields()) {
        // The cast is needed because `address` takes a non-const instance; Copy receives the
        // source field as const again.
        field->type->Copy(field->address(target), field->address(const_cast<void*>(source)), context);
    }
}

} // namespace engine::detail

namespace engine {

bool FieldTraits<glm::quat>::Read(glm::quat& out, const Json& data, ReadContext& context)
{
    // Read into a local first, so a failed list leaves `out` untouched.
    glm::vec3 degrees(0.0f);
    if (!detail::ReadFloats(&degrees.x, 3, data, context)) {
        return false;
    }
    out = RotationFromEuler(degrees);
    return true;
}

} // namespace engine
