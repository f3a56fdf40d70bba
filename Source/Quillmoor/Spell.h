#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Spell.generated.h"

// The base of every spell. Content sets a spell's name, its number of casts and its lifetime on the
// class defaults of each spell class; deactivation is whatever a Blueprint subclass makes of it.
UCLASS()
class QUILLMOOR_API ASpell : public AActor
{
	GENERATED_BODY()

public:
	ASpell();

	virtual void Tick(float DeltaTime) override;

	// Counts a cast off, deactivates the spell once none are left.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Spell")
	void CastSpell();

	// Raised on the last cast and when the lifetime has passed; it may come more than once.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Spell")
	void DeactivateSpell();

protected:
	virtual void BeginPlay() override;

	UPROPERTY(EditDefaultsOnly, Category = "Spell")
	FString SpellName;

	// Casts left; it only goes down, no lower than the lowest int32, and below zero every cast deactivates again.
	UPROPERTY(EditDefaultsOnly, Category = "Spell")
	int32 MaxNumOfCasts;

	// Lifetime in seconds from begin-play; zero or less means the spell lives until cast out.
	UPROPERTY(EditDefaultsOnly, Category = "Spell")
	float SpellTimer;
};
