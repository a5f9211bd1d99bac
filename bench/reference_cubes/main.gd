extends Spatial

# Quits after FRAMES frames (300 unless the environment says otherwise).
var frames = 0
var limit = 300

func _ready():
	if OS.get_environment("FRAMES") != "":
		limit = int(OS.get_environment("FRAMES"))
	var mesh = CubeMesh.new()
	for i in range(64):
		var cube = MeshInstance.new()
		cube.mesh = mesh
		cube.translation = Vector3((i % 8) * 2.5 - 8.75, 0, (i / 8) * 2.5 - 8.75)
		add_child(cube)
	var camera = Camera.new()
	camera.translation = Vector3(0, 14, 18)
	add_child(camera)
	camera.look_at(Vector3.ZERO, Vector3.UP)
	var light = DirectionalLight.new()
	light.rotation_degrees = Vector3(-50, 30, 0)
	add_child(light)
	var label = Label.new()
	label.text = "64 cubes"
	add_child(label)

func _process(_delta):
	frames += 1
	if frames >= limit:
		get_tree().quit()
