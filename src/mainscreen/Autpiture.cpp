/*
 * Destroys the whole object, not just this component, once it becomes invisible.
 */
#include "mainscreen/Autpiture.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"

namespace madobe {

void Autpiture::OnBecameInvisible() { World::Current().Destroy(gameObject()); }

}  // namespace madobe
