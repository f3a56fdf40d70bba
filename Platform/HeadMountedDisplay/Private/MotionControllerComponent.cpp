/*
 * Registers the motion controller component's class and hands it out through a free function.
 */
#include "MotionControllerComponent.h"

IMPLEMENT_INTRINSIC_CLASS(UMotionControllerComponent, NoNativeFunctionsToRegister)

UClass* Z_Construct_UClass_UMotionControllerComponent_NoRegister()
{
	return UMotionControllerComponent::StaticClass();
}
