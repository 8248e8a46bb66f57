// Keeps the library non-empty until the converters land.
