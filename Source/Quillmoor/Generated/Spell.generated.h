// Reflection code for Spell.h, as the engine's header tool generates it.
#pragma once

#include "UObject/ObjectMacros.h"
#include "UObject/Stack.h"

#ifdef QUILLMOOR_Spell_generated_h
#error "Spell.generated.h already included, missing '#pragma once' in Spell.h"
#endif
#define QUILLMOOR_Spell_generated_h

// Declares the native bodies and the thunks through which the script system reaches them. A call
// to CastSpell goes through ProcessEvent to execCastSpell and on to CastSpell_Implementation,
// unless a Blueprint overrides it; calling the _Implementation directly skips that override.
// P_FINISH steps past the end of the parameter list, and nothing is read before it because neither
// function has parameters. The bodies are virtual, so a native subclass can replace them too.
#define Quillmoor_Source_Quillmoor_Spell_h_RPC_WRAPPERS                                                                    \
	virtual void DeactivateSpell_Implementation();                                                                          \
	virtual void CastSpell_Implementation();                                                                                \
                                                                                                                            \
	DECLARE_FUNCTION(execCastSpell)                                                                                         \
	{                                                                                                                       \
		P_FINISH;                                                                                                           \
		P_NATIVE_BEGIN;                                                                                                     \
		P_THIS->CastSpell_Implementation();                                                                                 \
		P_NATIVE_END;                                                                                                       \
	}                                                                                                                       \
	DECLARE_FUNCTION(execDeactivateSpell)                                                                                   \
	{                                                                                                                       \
		P_FINISH;                                                                                                           \
		P_NATIVE_BEGIN;                                                                                                     \
		P_THIS->DeactivateSpell_Implementation();                                                                           \
		P_NATIVE_END;                                                                                                       \
	}

// Makes ASpell a reflected class derived from AActor. The construct function is a friend because
// it takes the offsets of the class's members, which may not be public. DECLARE_WITHIN(UObject)
// puts no special limit on the type of the outer object.
#define Quillmoor_Source_Quillmoor_Spell_h_INCLASS                                                                         \
private:                                                                                                                    \
	static void StaticRegisterNativesASpell();                                                                              \
	friend QUILLMOOR_API class UClass* Z_Construct_UClass_ASpell();                                                         \
                                                                                                                            \
public:                                                                                                                     \
	DECLARE_CLASS(ASpell, AActor, COMPILED_IN_FLAGS(0), 0, TEXT("/Script/Quillmoor"), NO_API)                               \
	DECLARE_WITHIN(UObject)

// Joins the pieces above into the class body. Copying is disabled, and the default constructor
// call needs ASpell to have a constructor without arguments. The expansion ends in a private
// section, so members declared after it in the class are private until another access specifier
// appears.
#define Quillmoor_Source_Quillmoor_Spell_h_GENERATED_BODY                                                                  \
public:                                                                                                                     \
	Quillmoor_Source_Quillmoor_Spell_h_RPC_WRAPPERS                                                                         \
	Quillmoor_Source_Quillmoor_Spell_h_INCLASS                                                                              \
	NO_API_COPY_CONSTRUCTORS(ASpell)                                                                                        \
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(ASpell)                                                                                 \
private:

#undef CURRENT_FILE_ID
// This is the prefix shared by the macro names above, from which the body macro in the header
// forms the name to expand. Another generated header included later would replace it, so this one
// must be the last include in Spell.h.
#define CURRENT_FILE_ID Quillmoor_Source_Quillmoor_Spell_h
