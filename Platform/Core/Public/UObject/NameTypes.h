#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <functional>

enum EName
{
	NAME_None = 0
};

enum EFindName
{
	FNAME_Find,
	FNAME_Add
};

// An engine name: an index into the global name table. Equality and hashing are index operations;
// the one place where text is hashed and compared is the table itself. Names compare without regard
// to letter case and keep the case in which they were first added.
class FName
{
public:
	FName() : Index(0) {}
	FName(EName) : Index(0) {}
	// Leaves the name as the memory holds it: for objects whose fields the engine set before construction.
	explicit FName(ENoInit) {}
	FName(const TCHAR* Text, EFindName FindType = FNAME_Add);
	FName(const ANSICHAR* Text, EFindName FindType = FNAME_Add);

	bool IsNone() const { return Index == 0; }
	bool operator==(const FName& Other) const { return Index == Other.Index; }
	bool operator!=(const FName& Other) const { return Index != Other.Index; }
	bool operator==(EName) const { return Index == 0; }
	bool operator!=(EName) const { return Index != 0; }

	uint32 GetComparisonIndex() const { return Index; }
	FString ToString() const;
	const TCHAR* GetPlainText() const;

	// How many names have been made from text since the program began: a text look-up in the table.
	static uint64 GetNumMadeFromText();
	static int32 GetNumNames();

private:
	uint32 Index;
};

inline uint32 GetTypeHash(const FName& Name)
{
	return Name.GetComparisonIndex();
}

template <>
struct std::hash<FName>
{
	SIZE_T operator()(const FName& Name) const noexcept { return Name.GetComparisonIndex(); }
};
