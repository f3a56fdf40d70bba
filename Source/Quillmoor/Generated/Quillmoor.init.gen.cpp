// Reflection code for the module's script package, as the engine's header tool generates it.
#include "UObject/GeneratedCppIncludes.h"

UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnBeginSpellGesture__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnEndSpellGesture__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnWandPickedUp__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Quillmoor_OnWandDropped__DelegateSignature();

// Finds the script package once and caches it. The static is assigned before the delegate
// signatures are built because each of them calls back here for its outer; that nested call must
// find the package already set, or it would start the work again.
UPackage* Z_Construct_UPackage__Script_Quillmoor()
{
	static UPackage* ReturnPackage = nullptr;
	if (!ReturnPackage)
	{
		// The package is looked up, not created, so it must already be registered when this first
		// runs.
		ReturnPackage = CastChecked<UPackage>(StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(TEXT("/Script/Quillmoor")), false, false));
		ReturnPackage->SetPackageFlags(PKG_CompiledIn | 0x00000000);
		FGuid Guid;
		Guid = FGuid(0x5D41A3E7, 0x9C02B6F4, 0x00000000, 0x00000000);
		ReturnPackage->SetGuid(Guid);

		Z_Construct_UDelegateFunction_Quillmoor_OnBeginSpellGesture__DelegateSignature();
		Z_Construct_UDelegateFunction_Quillmoor_OnEndSpellGesture__DelegateSignature();
		Z_Construct_UDelegateFunction_Quillmoor_OnWandPickedUp__DelegateSignature();
		Z_Construct_UDelegateFunction_Quillmoor_OnWandDropped__DelegateSignature();
	}
	return ReturnPackage;
}
