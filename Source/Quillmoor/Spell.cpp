#include "Spell.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "TimerManager.h"

ASpell::ASpell()
{
	SpellName = TEXT("");
	PrimaryActorTick.bCanEverTick = true;
}

void ASpell::BeginPlay()
{
	Super::BeginPlay();

	// The timer is never cleared: a spell deactivated by its last cast still hears its lifetime end.
	FTimerHandle SpellTimerHandle;
	GetWorldTimerManager().SetTimer(SpellTimerHandle, this, &ASpell::DeactivateSpell, SpellTimer, false);
}

void ASpell::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ASpell::CastSpell_Implementation()
{
	// At the lowest int32 the count stays put: one more step would wrap it round to the highest and end
	// the deactivations.
	if (MaxNumOfCasts > MIN_int32)
	{
		MaxNumOfCasts--;
	}
	if (MaxNumOfCasts <= 0)
	{
		DeactivateSpell();
	}
	GEngine->AddOnScreenDebugMessage(-1, 1.0f, FColor::Red, TEXT("C++"));
}

void ASpell::DeactivateSpell_Implementation()
{
}
