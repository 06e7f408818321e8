/*
 * Joins the typed pieces that TypeBuilder::Field supplies into one FieldInfo without a C++ type in
 * its interface. The loader and the writer can then handle a field through its component and JSON
 * alone.
 */
#include "engine/data/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace engine {

void TypeBuilder::AddField(std::string_view name, FieldFlags flags, std::string type,
                           std::function<void*(Component&)> locate, ReadField read,
                           WriteField write) {
    FieldInfo info;
    info.name = std::string(name);
    info.required = flags == FieldFlags::Required;
    info.type = std::move(type);
    // Both functions capture copies of locate, so they stay valid after this call and without the
    // builder.
    info.read = [locate, read](Component& component, const nlohmann::json& value,
                               ReadContext& context) { read(value, locate(component), context); };
    // Locating a field takes a mutable component; writing only reads the field it finds.
    info.write = [locate, write](const Component& component, WriteContext& context) {
        nlohmann::json out;
        write(locate(const_cast<Component&>(component)), out, context);
        return out;
    };
    type_.fields.push_back(std::move(info));
}

}  // namespace engine
