#pragma once

#include "CoreTypes.h"

#include <type_traits>

#define COREUOBJECT_API
#define ENGINE_API
#define HEADMOUNTEDDISPLAY_API
#define NO_API

// Object flags, with the engine's values.
enum EObjectFlags : uint32
{
	// The named bits run without a gap from bit 0 to bit 26, one bit per flag, so flags combine
	// without overlapping; the first value without a name is 0x08000000.
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_KeepForCooker = 0x00000800,
	RF_NeedPostLoad = 0x00001000,
	RF_NeedPostLoadSubobjects = 0x00002000,
	RF_NewerVersionExists = 0x00004000,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_BeingRegenerated = 0x00020000,
	RF_DefaultSubObject = 0x00040000,
	RF_WasLoaded = 0x00080000,
	RF_TextExportTransient = 0x00100000,
	RF_LoadCompleted = 0x00200000,
	RF_InheritableComponentTemplate = 0x00400000,
	RF_DuplicateTransient = 0x00800000,
	RF_StrongRefOnFrame = 0x01000000,
	RF_NonPIEDuplicateTransient = 0x02000000,
	RF_Dynamic = 0x04000000,
};

// The built-in | on two enumerators gives a plain integer, which C++ will not convert back to the
// enum implicitly. The casts keep RF_Public | RF_Transient an EObjectFlags, of value 0x41.
constexpr inline EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }
constexpr inline EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) & uint32(B)); }
// Flips all 32 bits, the unnamed ones included, so the result serves as a mask for clearing: Flags
// &= ~RF_NeedLoad turns 0x401 into 0x001.
constexpr inline EObjectFlags operator~(EObjectFlags A) { return EObjectFlags(~uint32(A)); }
constexpr inline EObjectFlags& operator|=(EObjectFlags& A, EObjectFlags B) { return A = A | B; }
constexpr inline EObjectFlags& operator&=(EObjectFlags& A, EObjectFlags B) { return A = A & B; }

// Flags kept in the object array beside each object, as the engine keeps them.
enum class EInternalObjectFlags : int32
{
	None = 0,
	Native = 1 << 25,
	Unreachable = 1 << 28,
	PendingKill = 1 << 29,
	RootSet = 1 << 30,
};

// A scoped enum has no built-in bitwise operators, so a flag test needs these. No ~ is defined
// beside them: clearing a bit means casting to int32 and back.
constexpr inline EInternalObjectFlags operator|(EInternalObjectFlags A, EInternalObjectFlags B) { return EInternalObjectFlags(int32(A) | int32(B)); }
constexpr inline EInternalObjectFlags operator&(EInternalObjectFlags A, EInternalObjectFlags B) { return EInternalObjectFlags(int32(A) & int32(B)); }

// The unsigned underlying type matters: CLASS_NewerVersionExists takes bit 31, which an int32
// could not hold as a positive value. Bits 0x00000020 and 0x00020000 have no name here.
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	// This flag and the constructor-call macro are chosen separately: UObject carries the flag yet
	// uses DEFINE_DEFAULT_CONSTRUCTOR_CALL, not the abstract variant.
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Parsed = 0x00000010u,
	CLASS_AdvancedDisplay = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_PointersDefaultToAutoWeak = 0x00000800u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_CustomConstructor = 0x00008000u,
	CLASS_Const = 0x00010000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	CLASS_NewerVersionExists = 0x80000000u,
};

// Applies when both operands are EClassFlags. With an integer operand, as in 0 | CLASS_Intrinsic,
// the built-in operator yields a plain uint32, which the cast in DECLARE_CLASS turns back into
// EClassFlags.
constexpr inline EClassFlags operator|(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) | uint32(B)); }
constexpr inline EClassFlags operator&(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) & uint32(B)); }
constexpr inline EClassFlags& operator|=(EClassFlags& A, EClassFlags B) { return A = A | B; }
// Takes the plain integers that the overload above rejects, since uint32 does not convert to an
// enum implicitly. Starting from CLASS_Abstract, |= 0x80u gives 0x81.
constexpr inline EClassFlags& operator|=(EClassFlags& A, uint32 B) { return A = EClassFlags(uint32(A) | B); }

#define COMPILED_IN_FLAGS(TStaticFlags) (TStaticFlags | CLASS_Intrinsic)

// Plain integers rather than an enum, so | and & work without overloads. The 64-bit width is
// needed: CASTCLASS_UPackage sits at bit 34 and CASTCLASS_AActor at bit 36. A class passes its
// value to DECLARE_CLASS, which returns it from StaticClassCastFlags.
typedef uint64 EClassCastFlags;
#define CASTCLASS_None 0x0000000000000000ull
#define CASTCLASS_UField 0x0000000000000001ull
#define CASTCLASS_UEnum 0x0000000000000004ull
#define CASTCLASS_UStruct 0x0000000000000008ull
#define CASTCLASS_UClass 0x0000000000000020ull
#define CASTCLASS_UIntProperty 0x0000000000000080ull
#define CASTCLASS_UFloatProperty 0x0000000000000200ull
#define CASTCLASS_UStrProperty 0x0000000000004000ull
#define CASTCLASS_UProperty 0x0000000000008000ull
#define CASTCLASS_UObjectProperty 0x0000000000010000ull
#define CASTCLASS_UBoolProperty 0x0000000000020000ull
#define CASTCLASS_UFunction 0x0000000000080000ull
#define CASTCLASS_UMulticastDelegateProperty 0x0000000002000000ull
#define CASTCLASS_UObjectPropertyBase 0x0000000004000000ull
#define CASTCLASS_UPackage 0x0000000400000000ull
#define CASTCLASS_AActor 0x0000001000000000ull
#define CASTCLASS_APlayerController 0x0000002000000000ull
#define CASTCLASS_APawn 0x0000004000000000ull
#define CASTCLASS_USceneComponent 0x0000008000000000ull
#define CASTCLASS_UDelegateFunction 0x0000100000000000ull

// Unsigned, because FUNC_NetValidate takes the top bit. Nothing but the prefix separates these
// from the property flags: FUNC_RequiredAPI and CPF_ConstParm are both 0x2, and the compiler will
// not notice a mix-up.
typedef uint32 EFunctionFlags;
#define FUNC_None 0x00000000u
#define FUNC_Final 0x00000001u
#define FUNC_RequiredAPI 0x00000002u
#define FUNC_BlueprintAuthorityOnly 0x00000004u
#define FUNC_BlueprintCosmetic 0x00000008u
#define FUNC_Net 0x00000040u
#define FUNC_NetReliable 0x00000080u
#define FUNC_NetRequest 0x00000100u
#define FUNC_Exec 0x00000200u
#define FUNC_Native 0x00000400u
#define FUNC_Event 0x00000800u
#define FUNC_NetResponse 0x00001000u
#define FUNC_Static 0x00002000u
#define FUNC_NetMulticast 0x00004000u
#define FUNC_MulticastDelegate 0x00010000u
#define FUNC_Public 0x00020000u
#define FUNC_Private 0x00040000u
#define FUNC_Protected 0x00080000u
#define FUNC_Delegate 0x00100000u
#define FUNC_NetServer 0x00200000u
#define FUNC_HasOutParms 0x00400000u
#define FUNC_HasDefaults 0x00800000u
#define FUNC_NetClient 0x01000000u
#define FUNC_DLLImport 0x02000000u
#define FUNC_BlueprintCallable 0x04000000u
#define FUNC_BlueprintEvent 0x08000000u
#define FUNC_BlueprintPure 0x10000000u
#define FUNC_EditorOnly 0x20000000u
#define FUNC_Const 0x40000000u
#define FUNC_NetValidate 0x80000000u

// Must stay 64 bits wide: from CPF_RepNotify, 0x100000000, upward the values do not fit a uint32,
// and storing them in one would drop them. It is the same type as EClassCastFlags, so the compiler
// accepts one in place of the other.
typedef uint64 EPropertyFlags;
#define CPF_None 0x0000000000000000ull
#define CPF_Edit 0x0000000000000001ull
#define CPF_ConstParm 0x0000000000000002ull
#define CPF_BlueprintVisible 0x0000000000000004ull
#define CPF_ExportObject 0x0000000000000008ull
#define CPF_BlueprintReadOnly 0x0000000000000010ull
#define CPF_Net 0x0000000000000020ull
#define CPF_EditFixedSize 0x0000000000000040ull
#define CPF_Parm 0x0000000000000080ull
#define CPF_OutParm 0x0000000000000100ull
#define CPF_ZeroConstructor 0x0000000000000200ull
// A property can carry several parameter bits at once: CPF_Parm, CPF_OutParm and CPF_ReturnParm
// together make 0x80 + 0x100 + 0x400 = 0x580.
#define CPF_ReturnParm 0x0000000000000400ull
#define CPF_DisableEditOnTemplate 0x0000000000000800ull
#define CPF_Transient 0x0000000000002000ull
#define CPF_Config 0x0000000000004000ull
#define CPF_DisableEditOnInstance 0x0000000000010000ull
#define CPF_EditConst 0x0000000000020000ull
#define CPF_GlobalConfig 0x0000000000040000ull
#define CPF_InstancedReference 0x0000000000080000ull
#define CPF_DuplicateTransient 0x0000000000200000ull
#define CPF_SubobjectReference 0x0000000000400000ull
#define CPF_SaveGame 0x0000000001000000ull
#define CPF_NoClear 0x0000000002000000ull
#define CPF_ReferenceParm 0x0000000008000000ull
#define CPF_BlueprintAssignable 0x0000000010000000ull
#define CPF_Deprecated 0x0000000020000000ull
#define CPF_IsPlainOldData 0x0000000040000000ull
#define CPF_RepSkip 0x0000000080000000ull
#define CPF_RepNotify 0x0000000100000000ull
#define CPF_Interp 0x0000000200000000ull
#define CPF_NonTransactional 0x0000000400000000ull
#define CPF_EditorOnly 0x0000000800000000ull
#define CPF_NoDestructor 0x0000001000000000ull
#define CPF_AutoWeak 0x0000004000000000ull
#define CPF_ContainsInstancedReference 0x0000008000000000ull
#define CPF_AssetRegistrySearchable 0x0000010000000000ull
#define CPF_SimpleDisplay 0x0000020000000000ull
#define CPF_AdvancedDisplay 0x0000040000000000ull
#define CPF_Protected 0x0000080000000000ull
#define CPF_BlueprintCallable 0x0000100000000000ull
#define CPF_BlueprintAuthorityOnly 0x0000200000000000ull
#define CPF_TextExportTransient 0x0000400000000000ull
#define CPF_NonPIEDuplicateTransient 0x0000800000000000ull
#define CPF_ExposeOnSpawn 0x0001000000000000ull
#define CPF_PersistentInstance 0x0002000000000000ull
#define CPF_UObjectWrapper 0x0004000000000000ull
#define CPF_HasGetValueTypeHash 0x0008000000000000ull
#define CPF_NativeAccessSpecifierPublic 0x0010000000000000ull
#define CPF_NativeAccessSpecifierProtected 0x0020000000000000ull
#define CPF_NativeAccessSpecifierPrivate 0x0040000000000000ull
#define CPF_SkipSerialization 0x0080000000000000ull

// Tags that choose the engine's internal constructors.
enum EInternal
{
	// The tag's type does the work, not its value. An EInternal selects the operator new of
	// DECLARE_CLASS that allocates through StaticAllocateObject, while an EInternal* selects the
	// one that returns the address it was given.
	EC_InternalUseOnlyConstructor
};
enum ECppProperty
{
	EC_CppProperty
};
// Selects the UObject constructor that takes the class and object flags directly, instead of the
// parameterless one.
enum EStaticConstructor
{
	EC_StaticConstructor
};

// Reflection markers: the reflection tool reads them; to the compiler they are nothing.
#define UCLASS(...)
// Variadic, so a specifier list with commas or names unknown to the compiler is swallowed whole.
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UENUM(...)
#define USTRUCT(...)
#define UMETA(...)
#define UPARAM(...)

// The pasting needs two levels because ## uses its operands unexpanded. Going through
// BODY_MACRO_COMBINE first replaces CURRENT_FILE_ID with its value, so a value of X gives
// X_GENERATED_BODY; pasted directly, the result would be CURRENT_FILE_ID_GENERATED_BODY. Two uses
// under one CURRENT_FILE_ID name the same macro.
#define BODY_MACRO_COMBINE_INNER(A, B, C) A##B##C
#define BODY_MACRO_COMBINE(A, B, C) BODY_MACRO_COMBINE_INNER(A, B, C)
// Expands to what the reflection tool generated for the class declared in the current file.
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, GENERATED_BODY)
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()

#define RESULT_PARAM Z_Param__Result
// The const applies to the pointer, not to what it points at: a thunk can write its result through
// it but cannot redirect it.
#define RESULT_DECL void* const RESULT_PARAM

// A native thunk: the engine calls it with the object and the script frame that carries its parameters.
#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
// Has no static and no class name of its own, so a member's name must be qualified:
// DEFINE_FUNCTION(UObject::ProcessInternal) matches the static member that
// DECLARE_FUNCTION(ProcessInternal) declares inside the class.
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)

#define STRUCT_OFFSET(struc, member) offsetof(struc, member)
// Expands to three comma-separated arguments without enclosing parentheses, so it belongs inside
// an argument list. The member comes first and the struct second, the reverse of STRUCT_OFFSET.
#define CPP_PROPERTY_BASE(name, struc) FObjectInitializer(), EC_CppProperty, STRUCT_OFFSET(struc, name)

// The word class lets the outer type be named before it has been declared. IMPLEMENT_CLASS takes
// the address of WithinClass::StaticClass, so the full type is needed there. A class that omits
// this inherits its base's typedef, as UPackage does with UObject's.
#define DECLARE_WITHIN(TWithinClass) typedef class TWithinClass WithinClass;

// The declarations every reflected class carries: its super class, its class object and the engine's
// allocation of its objects. A class's construction hook runs its constructor on memory the engine owns.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI)                         \
private:                                                                                                                    \
	TClass& operator=(TClass&&) = delete;                                                                                   \
	TClass& operator=(const TClass&) = delete;                                                                              \
	TRequiredAPI static UClass* GetPrivateStaticClass(const TCHAR* Package);                                                \
                                                                                                                            \
public:                                                                                                                     \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags);                                              \
	typedef TSuperClass Super;                                                                                              \
	typedef TClass ThisClass;                                                                                               \
	static constexpr bool bHasDeclareClass_##TClass = true;                                                                  \
	inline static UClass* StaticClass() { return GetPrivateStaticClass(TPackage); }                                         \
	inline static const TCHAR* StaticPackage() { return TPackage; }                                                         \
	inline static EClassCastFlags StaticClassCastFlags() { return TStaticCastFlags; }                                       \
	inline void* operator new(const SIZE_T InSize, EInternal InInternalOnly, UObject* InOuter, FName InName, EObjectFlags InSetFlags) \
	{                                                                                                                       \
		return StaticAllocateObject(StaticClass(), InOuter, InName, InSetFlags);                                            \
	}                                                                                                                       \
	inline void* operator new(const SIZE_T InSize, EInternal* InMem) { return (void*)InMem; }                               \
	inline void operator delete(void*) {}                                                                                   \
	inline void operator delete(void*, EInternal, UObject*, FName, EObjectFlags) {}                                         \
	inline void operator delete(void*, EInternal*) {}

// GetObj() is cast to EInternal* to select the placement operator new that returns the same
// address. That memory must already be large enough for TClass. With no parentheses after TClass,
// nothing is zeroed here: a plain field with neither an initialiser nor a constructor assignment
// gets no value from this step.
#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass)                                                                            \
	static void __DefaultConstructor(const FObjectInitializer& X) { new ((EInternal*)X.GetObj()) TClass; }

// Contains no new expression, so a class with pure virtual functions still compiles when
// IMPLEMENT_CLASS takes the address of its InternalConstructor. An attempt to construct one
// reaches the fatal error at run time instead, with the class name in the message.
#define DEFINE_ABSTRACT_DEFAULT_CONSTRUCTOR_CALL(TClass)                                                                   \
	static void __DefaultConstructor(const FObjectInitializer& X) { FDebug::FatalError(TEXT("Cannot construct an object of the abstract class " #TClass)); }

// For a class whose constructor takes the initialiser. The three constructor-call macros define
// the same function with the same signature, so a class can use just one of them.
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass)                                                         \
	static void __DefaultConstructor(const FObjectInitializer& X) { new ((EInternal*)X.GetObj()) TClass(X); }

// A class whose object must not be copied or moved: the engine owns its memory and identity.
#define NO_API_COPY_CONSTRUCTORS(TClass)                                                                                   \
private:                                                                                                                    \
	TClass(TClass&&) = delete;                                                                                              \
	TClass(const TClass&) = delete;                                                                                         \
                                                                                                                            \
public:

// Declarations are enough for the pointers and references here, but two of the constructor-call
// macros call X.GetObj(), so FObjectInitializer must be complete where a class expands them.
class UObject;
class UClass;
class FObjectInitializer;
class FReferenceCollector;

// Runs a class's parameterless constructor in place on the object the initialiser is creating.
template <class T>
void InternalConstructor(const FObjectInitializer& X)
{
	T::__DefaultConstructor(X);
}

// The class object of a reflected class, created on first use: its name drops the declared name's
// one-letter prefix.
#define IMPLEMENT_CLASS(TClass, TClassCrc)                                                                                 \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), TClassCrc);                 \
	UClass* TClass::GetPrivateStaticClass(const TCHAR* Package)                                                             \
	{                                                                                                                       \
		static UClass* PrivateStaticClass = nullptr;                                                                        \
		if (!PrivateStaticClass)                                                                                            \
		{                                                                                                                   \
			GetPrivateStaticClassBody(Package, &TEXT(#TClass)[1], PrivateStaticClass, StaticRegisterNatives##TClass,         \
				sizeof(TClass), TClass::StaticClassFlags, TClass::StaticClassCastFlags(), TClass::StaticConfigName(),        \
				&InternalConstructor<TClass>, nullptr, &TClass::AddReferencedObjects, &TClass::Super::StaticClass,           \
				&TClass::WithinClass::StaticClass, false);                                                                   \
			SetClassUsesBaseProcessEvent(PrivateStaticClass, TUsesBaseProcessEvent<TClass>);                                \
		}                                                                                                                   \
		return PrivateStaticClass;                                                                                          \
	}

// Whether the class runs events through UObject's own ProcessEvent, overriding it nowhere on the way.
template <class TClass>
inline constexpr bool TUsesBaseProcessEvent = std::is_same_v<decltype(&TClass::ProcessEvent), void (UObject::*)(class UFunction*, void*)>;
void SetClassUsesBaseProcessEvent(UClass* Class, bool bUsesBaseProcessEvent);

// The native-function registration of a class that has none.
inline void NoNativeFunctionsToRegister() {}

// An engine class, registered when first asked for rather than from the compiled-in list.
#define IMPLEMENT_INTRINSIC_CLASS(TClass, TRegisterNatives)                                                               \
	UClass* TClass::GetPrivateStaticClass(const TCHAR* Package)                                                             \
	{                                                                                                                       \
		static UClass* PrivateStaticClass = nullptr;                                                                        \
		if (!PrivateStaticClass)                                                                                            \
		{                                                                                                                   \
			GetPrivateStaticClassBody(Package, &TEXT(#TClass)[1], PrivateStaticClass, TRegisterNatives, sizeof(TClass),     \
				TClass::StaticClassFlags, TClass::StaticClassCastFlags(), TClass::StaticConfigName(),                        \
				&InternalConstructor<TClass>, nullptr, &TClass::AddReferencedObjects, &TClass::Super::StaticClass,           \
				&TClass::WithinClass::StaticClass, false);                                                                   \
			SetClassUsesBaseProcessEvent(PrivateStaticClass, TUsesBaseProcessEvent<TClass>);                                \
		}                                                                                                                   \
		return PrivateStaticClass;                                                                                          \
	}

// An engine class of the stand-in, declared by hand where the engine's would be generated.
#define DECLARE_INTRINSIC_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage)                              \
	DECLARE_CLASS(TClass, TSuperClass, (TStaticFlags) | CLASS_Native | CLASS_Intrinsic, TStaticCastFlags, TPackage, NO_API)  \
	DECLARE_WITHIN(UObject)
