/*
 * Describes the fields that all drawables share, with `Drawable` building on `Graphic` through
 * `Extends`.
 */
#include "engine/graphics/Drawable.h"

void Graphic::Describe(Schema<Graphic>& schema) { schema.Field("color", &Graphic::color); }

void Drawable::Describe(Schema<Drawable>& schema) {
  schema.Extends<Graphic>().Field("sortingLayer", &Drawable::sortingLayer).Field("order", &Drawable::order);
}
