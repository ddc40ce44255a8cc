// Members of a component that its template fills in:
//
//     Field<Button> btn_ok{this, "btn_ok"};
//
// The name is that of the nearest object below the component's own (or a path, as for Object::Find). An empty
// name means the component's own object.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace ember {

class FieldBase {
public:
    FieldBase(const FieldBase&) = delete;

protected:
    FieldBase(Component* owner, std::string_view name) : name_(name) { owner->fields_.push_back(this); }
    ~FieldBase() = default;

private:
    friend class Templates;

    // False when the field is required and `found` (which may be none) does not suit it.
    virtual bool Bind(Object* found) = 0;

    std::string_view name_;
};

// A component of type T, or the Object itself. A template without it fails to load.
template <class T, bool kRequired = true>
class Field final : public FieldBase, public Ref<T> {
public:
    // `name` must be a literal.
    Field(Component* owner, const char* name) : FieldBase(owner, name) {}

private:
    bool Bind(Object* found) override {
        if constexpr (std::same_as<T, Object>) {
            Ref<T>::operator=(found);
        } else {
            Ref<T>::operator=(found ? found->Get<T>() : nullptr);
        }
        return this->get() || !kRequired;
    }
};

template <class T>
using OptionalField = Field<T, false>;

}  // namespace ember
