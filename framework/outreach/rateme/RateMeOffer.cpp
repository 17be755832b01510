/*
 * Only registers RateMeOffer; its conditions and its showing come from RataMeBaseOffer.
 */
#include "framework/outreach/rateme/RateMeOffer.h"

INITIALIZE_SCENE_OFFER(RateMeOffer);
