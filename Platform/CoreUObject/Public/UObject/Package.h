/*
 * Adds package state, a flag mask and a GUID, to the reflected object type, and declares the call
 * that finds or creates a package by name.
 */
#pragma once

#include "CoreMinimal.h"
#include "Misc/Guid.h"
#include "UObject/Object.h"

#define PKG_None 0x00000000u
#define PKG_CompiledIn 0x00000010u
#define PKG_EditorOnly 0x00000040u
#define PKG_Developer 0x00000080u

class UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UPackage, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UPackage)

public:
	// Adds bits to those already set: 0x10 and then 0x40 leaves 0x50. No method here clears one.
	void SetPackageFlags(uint32 NewFlags) { PackageFlags |= NewFlags; }
	bool HasAnyPackageFlags(uint32 FlagsToCheck) const { return (PackageFlags & FlagsToCheck) != 0; }
	uint32 GetPackageFlags() const { return PackageFlags; }
	void SetGuid(const FGuid& NewGuid) { Guid = NewGuid; }
	FGuid GetGuid() const { return Guid; }

private:
	uint32 PackageFlags = 0;
	FGuid Guid;
};

// Finds or creates the top-level package of that name.
UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);
