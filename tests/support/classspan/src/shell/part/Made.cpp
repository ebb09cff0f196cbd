// Defines the default constructor out of line with an empty body.
Wide::Wide() {}
