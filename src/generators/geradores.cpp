// The generators of every SIM file family, registered by code.
