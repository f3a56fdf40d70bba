// Reflection code for WizardPawn.h, as the engine's header tool generates it.
#pragma once

#include "UObject/ObjectMacros.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/Stack.h"

#ifdef QUILLMOOR_WizardPawn_generated_h
#error "WizardPawn.generated.h already included, missing '#pragma once' in WizardPawn.h"
#endif
#define QUILLMOOR_WizardPawn_generated_h

// The engine passes bound functions only an untyped pointer to this block and finds the argument
// by its offset, so the members must match the delegate's parameters in type and order.
struct _Script_Quillmoor_eventOnBeginSpellGesture_Parms
{
	int32 HandIndex;
};
// Broadcast on the delegate type ends up here: the argument is packed into the block, whose
// address goes to the bound functions. A left gesture press arrives with HandIndex 0, the value of
// EHandIndex::LEFT, a right one with 1.
static inline void FOnBeginSpellGesture_DelegateWrapper(const FMulticastScriptDelegate& OnBeginSpellGesture, int32 HandIndex)
{
	// A block on the stack is enough, because ProcessMulticastDelegate runs the listeners before
	// it returns.
	_Script_Quillmoor_eventOnBeginSpellGesture_Parms Parms;
	Parms.HandIndex = HandIndex;
	OnBeginSpellGesture.ProcessMulticastDelegate<UObject>(&Parms);
}

struct _Script_Quillmoor_eventOnEndSpellGesture_Parms
{
	int32 HandIndex;
};
static inline void FOnEndSpellGesture_DelegateWrapper(const FMulticastScriptDelegate& OnEndSpellGesture, int32 HandIndex)
{
	_Script_Quillmoor_eventOnEndSpellGesture_Parms Parms;
	Parms.HandIndex = HandIndex;
	OnEndSpellGesture.ProcessMulticastDelegate<UObject>(&Parms);
}

// HandIndexOfWand holds whatever number was given to EnableSpellCastingInput, so it is not limited
// to the values of EHandIndex.
struct _Script_Quillmoor_eventOnWandPickedUp_Parms
{
	int32 HandIndexOfWand;
};
static inline void FOnWandPickedUp_DelegateWrapper(const FMulticastScriptDelegate& OnWandPickedUp, int32 HandIndexOfWand)
{
	_Script_Quillmoor_eventOnWandPickedUp_Parms Parms;
	Parms.HandIndexOfWand = HandIndexOfWand;
	OnWandPickedUp.ProcessMulticastDelegate<UObject>(&Parms);
}

static inline void FOnWandDropped_DelegateWrapper(const FMulticastScriptDelegate& OnWandDropped)
{
	// Without parameters there is no block to fill, hence the null pointer; a listener that needs
	// the hand must remember it from the pickup.
	OnWandDropped.ProcessMulticastDelegate<UObject>(nullptr);
}

// Blueprint calls reach the two BlueprintCallable methods through these thunks. Arguments are read
// off the script stack in declaration order, P_FINISH then steps past the end of the argument
// list, and only after that does the native method run. Reading more or fewer arguments than the
// call holds would put the script out of step.
#define Quillmoor_Source_Quillmoor_WizardPawn_h_RPC_WRAPPERS                                                               \
	DECLARE_FUNCTION(execDisableSpellCastingInput)                                                                          \
	{                                                                                                                       \
		P_FINISH;                                                                                                           \
		P_NATIVE_BEGIN;                                                                                                     \
		P_THIS->DisableSpellCastingInput();                                                                                 \
		P_NATIVE_END;                                                                                                       \
	}                                                                                                                       \
	DECLARE_FUNCTION(execEnableSpellCastingInput)                                                                           \
	{                                                                                                                       \
		P_GET_PROPERTY(UIntProperty, Z_Param_InHandIndex);                                                                  \
		P_FINISH;                                                                                                           \
		P_NATIVE_BEGIN;                                                                                                     \
		P_THIS->EnableSpellCastingInput(Z_Param_InHandIndex);                                                               \
		P_NATIVE_END;                                                                                                       \
	}

// The friend declaration lets the function that builds the UClass reach the private native
// registration. The section ends under public access, which the macros after it in the class body
// inherit.
#define Quillmoor_Source_Quillmoor_WizardPawn_h_INCLASS                                                                    \
private:                                                                                                                    \
	static void StaticRegisterNativesAWizardPawn();                                                                         \
	friend QUILLMOOR_API class UClass* Z_Construct_UClass_AWizardPawn();                                                    \
                                                                                                                            \
public:                                                                                                                     \
	DECLARE_CLASS(AWizardPawn, APawn, COMPILED_IN_FLAGS(0), 0, TEXT("/Script/Quillmoor"), NO_API)                           \
	DECLARE_WITHIN(UObject)

// Everything that GENERATED_BODY() puts into the class. It closes with private access, so members
// declared after it are private until the class states otherwise, as AWizardPawn does at once with
// public.
#define Quillmoor_Source_Quillmoor_WizardPawn_h_GENERATED_BODY                                                             \
public:                                                                                                                     \
	Quillmoor_Source_Quillmoor_WizardPawn_h_RPC_WRAPPERS                                                                    \
	Quillmoor_Source_Quillmoor_WizardPawn_h_INCLASS                                                                         \
	NO_API_COPY_CONSTRUCTORS(AWizardPawn)                                                                                   \
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(AWizardPawn)                                                                            \
private:

#undef CURRENT_FILE_ID
// GENERATED_BODY() pastes the name of the macro to expand from this prefix, so it must match the
// macro names above. Every generated header redefines it, which is why WizardPawn.h includes its
// own last.
#define CURRENT_FILE_ID Quillmoor_Source_Quillmoor_WizardPawn_h

// Applies op to each enumerator in declaration order, with the values 0, 1 and 2; the list must
// stay in step with EHandIndex.
#define FOREACH_ENUM_EHANDINDEX(op)                                                                                        \
	op(EHandIndex::LEFT)                                                                                                    \
	op(EHandIndex::RIGHT)                                                                                                   \
	op(EHandIndex::NONE)
