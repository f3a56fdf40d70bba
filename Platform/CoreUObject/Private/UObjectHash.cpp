#include "UObjectHash.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
	struct FKey
	{
		const void* Outer;
		uint32 Name;
		bool operator==(const FKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
	};

	struct FKeyHash
	{
		SIZE_T operator()(const FKey& Key) const noexcept { return std::hash<const void*>()(Key.Outer) ^ (SIZE_T(Key.Name) * 0x9E3779B97F4A7C15ull); }
	};

	std::unordered_map<FKey, std::vector<UObjectBase*>, FKeyHash>& Table()
	{
		static std::unordered_map<FKey, std::vector<UObjectBase*>, FKeyHash> Objects;
		return Objects;
	}

	FKey KeyOf(const UObjectBase* Object)
	{
		return FKey{Object->GetOuter(), Object->GetFName().GetComparisonIndex()};
	}
}

void UObjectHash::Add(UObjectBase* Object)
{
	if (!Object->GetFName().IsNone())
	{
		Table()[KeyOf(Object)].push_back(Object);
	}
}

void UObjectHash::Remove(UObjectBase* Object)
{
	const auto Found = Table().find(KeyOf(Object));
	if (Found == Table().end())
	{
		return;
	}
	std::vector<UObjectBase*>& Bucket = Found->second;
	Bucket.erase(std::remove(Bucket.begin(), Bucket.end(), Object), Bucket.end());
	if (Bucket.empty())
	{
		Table().erase(Found);
	}
}

const std::vector<UObjectBase*>* UObjectHash::Find(const UObject* Outer, FName Name)
{
	const auto Found = Table().find(FKey{Outer, Name.GetComparisonIndex()});
	return Found == Table().end() ? nullptr : &Found->second;
}
