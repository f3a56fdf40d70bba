/*
 * Links a controller and a pawn so that both sides agree, undoing any previous link of either
 * before making the new one.
 */
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_INTRINSIC_CLASS(AController, NoNativeFunctionsToRegister)

void AController::Possess(APawn* InPawn)
{
	if (Pawn && Pawn != InPawn)
	{
		UnPossess();
	}
	if (InPawn->GetController() && InPawn->GetController() != this)
	{
		InPawn->GetController()->UnPossess();
	}
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
}

void AController::UnPossess()
{
	if (Pawn)
	{
		Pawn->UnPossessed();
		SetPawn(nullptr);
	}
}
