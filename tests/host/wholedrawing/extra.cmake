# A product of every class drawn in every frame: the program's longest tables, in shards
# of their own.
aerodux_test_shards(${TEST_TARGET} class_parts "ClassParts/ProductBoundsOfEveryClass.*" 4)
