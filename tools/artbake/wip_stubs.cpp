/*
 * Gives four sheet builders empty bodies, so calling them adds nothing.
 */
#include "art.h"
namespace aq {
void BuildBackdropSheet(Sheet&) {}
void BuildFxSheet(Sheet&) {}
void BuildFishSheet(Sheet&) {}
void BuildAlienSheet(Sheet&) {}
}
